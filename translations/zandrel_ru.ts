<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Button of the About box, 97 x 23 px, 11 px: starts the system information tool; &amp; marks the access letter (the text may use 89 px)</extracomment>
        <translation>&amp;О системе...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the About box, 98 x 23 px, 11 px: closes the box</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Логотип %1</translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <extracomment>Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name</extracomment>
        <translation>%1 — бесплатная программа: её можно копировать и бесплатно раздавать, но нельзя продавать.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box, %1 the program name; no fixed width</extracomment>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <translation>в нём больше %1 строк — это предел для текста лицензии</translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <translation>символ в нём состоит из более чем %1 частей (буква со знаками и соединителями) — это предел для одного символа</translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <extracomment>Title of the licence window; no fixed width</extracomment>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <extracomment>Heading label of the licence window, 257 x 33 px, 16 px bold, one line</extracomment>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <extracomment>Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks</extracomment>
        <translation>Чтобы продолжить, прочитайте лицензионное соглашение.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <extracomment>Screen reader name of the licence text box; not shown</extracomment>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <extracomment>Option, 177 x 17 px, 11 px: the text may use 164 px</extracomment>
        <translation>Принимаю условия лицензии.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <extracomment>Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation</extracomment>
        <translation>Не принимаю условия лицензии.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button, 121 x 41 px, 11 px: goes on with the answer chosen</extracomment>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button, 105 x 41 px, 11 px: ends the program without an answer</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Объявления</translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <translation>Контур поля</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>Directions</source>
        <extracomment>Menu item of the board window; the menu bar gives it room</extracomment>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the board window: closes the board; the menu bar gives it room</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <extracomment>Title of the board window; no fixed width</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the board: label, 145 x 25 px, 18 px bold</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Stone Color</source>
        <extracomment>Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px</extracomment>
        <translation>Цвет фишки</translation>
    </message>
    <message>
        <source>Score </source>
        <extracomment>Frame caption of the score pad: 233 px wide frame, 11 px</extracomment>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <extracomment>Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)</extracomment>
        <translation>Красн.    Зелён.         Жёлт.        Синий</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)</extracomment>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <extracomment>Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)</extracomment>
        <translation>Взять фишку</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)</extracomment>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Add a win for %1</source>
        <translation>Добавить победу: %1</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)</extracomment>
        <translation>Сбросить счёт</translation>
    </message>
    <message>
        <source>No. Players</source>
        <extracomment>Frame caption over the options 2, 3, 4: 73 px wide frame, 11 px; the text may use 57 px</extracomment>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>Option: two players, 11 px; keep the digit</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Option: three players, 11 px; keep the digit</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Option: four players, 11 px; keep the digit</extracomment>
        <translation>4</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>Игроков: %1</translation>
    </message>
    <message>
        <source>Current stone, %1</source>
        <translation>Текущая фишка: %1</translation>
    </message>
    <message>
        <source>Space %1, row %2, column %3, %4</source>
        <translation>Клетка %1, ряд %2, столбец %3, %4</translation>
    </message>
    <message>
        <source>%1 stone</source>
        <translation>фишка: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Wins for %1: %2</source>
        <translation>Победы – %1: %2</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <translation>Сочетание клавиш: Ctrl+G</translation>
    </message>
    <message>
        <source>Player:   RED</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Игрок:   КРАСНЫЙ</translation>
    </message>
    <message>
        <source>Player:   GREEN</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Игрок:   ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>Player:   YELLOW</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Игрок:   ЖЁЛТЫЙ</translation>
    </message>
    <message>
        <source>Player:   BLUE</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Игрок:   СИНИЙ</translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the directions window: closes it; the menu bar gives it room</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <extracomment>Title of the directions window; no fixed width</extracomment>
        <translation>Справка - Правила</translation>
    </message>
    <message>
        <source>Game Directions</source>
        <extracomment>Heading label of the directions, 193 x 41 px, 18 px bold, one line</extracomment>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <extracomment>First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Zandrel — древняя игра для двух, трёх или четырёх игроков.</translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <translation>Цель игры — выставить три фишки своего цвета в одну прямую линию и при этом не дать соперникам сделать то же самое.</translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <extracomment>Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Каждый игрок берёт случайную фишку, а затем щёлкает по клетке поля, куда хочет её поставить.</translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player's wins.</source>
        <extracomment>Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Счёт побед каждого игрока можно вести на табло.</translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the information window: closes it; the menu bar gives it room</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <extracomment>Title of the general information window; no fixed width</extracomment>
        <translation>Справка 1 -- Общие сведения</translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <extracomment>Label, 497 x 17 px, 16 px bold, one line</extracomment>
        <translation>1. Это БЕСПЛАТНАЯ программа, её можно раздавать даром</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <extracomment>Label, 281 x 25 px, 16 px bold, one line: the maker's web address follows below</extracomment>
        <translation>2. Другие программы:</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <extracomment>Label, 361 x 17 px, 16 px bold, one line: the maker's address follows below</extracomment>
        <translation>4. Все вопросы направляйте по адресу:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <extracomment>Label, 537 x 25 px, 16 px bold, one line: %1 the maker's name</extracomment>
        <translation>3. Автор программы — %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item of the main window: opens the general information; the menu bar gives it room</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Menu item of the main window: opens the board; the menu bar gives it room</extracomment>
        <translation>Играть</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item of the main window: opens the About box; the menu bar gives it room</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the main window: ends the program; the menu bar gives it room</extracomment>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>нет папки, где её можно хранить</translation>
    </message>
    <message>
        <source>its folder is marked read-only</source>
        <translation>его папка доступна только для чтения</translation>
    </message>
    <message>
        <source>it is marked read-only</source>
        <translation>он доступен только для чтения</translation>
    </message>
    <message>
        <source>"%1" is marked read-only</source>
        <translation>«%1» доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <translation>по заголовку в нём %1 x %2 пикселей, больше допустимых для картинки %3 x %3</translation>
    </message>
    <message>
        <source>it ends before the picture's data does</source>
        <translation>он обрывается раньше данных изображения</translation>
    </message>
    <message>
        <source>it ends inside the picture's header</source>
        <translation>он обрывается внутри заголовка изображения</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>в заголовке нет размера изображения</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <translation>он больше %1 байт — это предел для файла изображения</translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <translation>это не изображение BMP, PNG, JPEG или GIF</translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <translation>его не удаётся прочитать как изображение: %1</translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <translation>в нём больше %1 сегментов с маркерами — это предел для JPEG</translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <translation>в нём больше %1 проходов — это предел для JPEG</translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <translation>распакованные данные занимают больше %1 байт — это предел для PNG</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>the system does not tell where the program is: %1</source>
        <translation>система не сообщает, где находится программа: %1</translation>
    </message>
    <message>
        <source>the system does not tell where the program is</source>
        <translation>система не сообщает, где находится программа</translation>
    </message>
</context>
<context>
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text, wraps, no fixed width</extracomment>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file name, %2 the reason</extracomment>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save your answer in "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons</extracomment>
        <translation>Не удаётся сохранить ваш ответ в «%1»: %2.</translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>в файле нечего читать</translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <translation>в первых %1 байтах нечего читать</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>он больше %1 байт — это предел для текста лицензии</translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 is the file name, %2 the reason</extracomment>
        <translation>Не удаётся загрузить изображение фишки «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program's own folder: %1.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the reason</extracomment>
        <translation>Не удаётся найти папку программы: %1.</translation>
    </message>
    <message>
        <source>Cannot open the program's folder "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the folder, %2 the reason</extracomment>
        <translation>Не удаётся открыть папку программы «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <extracomment>Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number</extracomment>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <extracomment>Title of the welcome window; no fixed width</extracomment>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the welcome window: label, 433 x 81 px, 64 px bold italic serif</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <extracomment>Label of the welcome window, 249 x 33 px, 19 px bold italic serif: %1 the maker's name</extracomment>
        <translation>%1 Software</translation>
    </message>
</context>
</TS>

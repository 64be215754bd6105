<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <extracomment>Screen reader name of a line across the About box; not shown</extracomment>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Button of the About box, 97 x 23 px, 11 px: starts the system information tool; &amp; marks the access letter (the text may use 89 px)</extracomment>
        <translation>系统信息(&amp;S)…</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the About box, 98 x 23 px, 11 px: closes the box</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <extracomment>Screen reader name of the maker&apos;s logo in the About box; not shown. %1 the maker&apos;s name</extracomment>
        <translation>%1 徽标</translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <extracomment>Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name</extracomment>
        <translation>%1 是免费软件：您可以复制它并免费送给他人，但不得出售。</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box, %1 the program name; no fixed width</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Shortcut: Alt+S</source>
        <extracomment>Screen reader description of the &quot;System Info&quot; button; not shown. Alt and the button&apos;s access letter (the one after &amp; in its caption)</extracomment>
        <translation>快捷键：Alt+S</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text, wraps, no fixed width</extracomment>
        <translation>系统信息工具目前不可用。</translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps). %1 a number</extracomment>
        <translation>行数超过了协议文本允许的上限 %1 行</translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps)</extracomment>
        <translation>其中有一个字符由超过 %1 个部分（一个字母及其附加符号和连接符）组成，超过了单个字符允许的上限</translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <extracomment>Title of the licence window; no fixed width</extracomment>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <extracomment>Heading label of the licence window, 257 x 33 px, 16 px bold, one line</extracomment>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <extracomment>Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks</extracomment>
        <translation>您必须阅读许可协议才能继续。</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <extracomment>Screen reader name of the licence text box; not shown</extracomment>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <extracomment>Option, 177 x 17 px, 11 px: the text may use 164 px</extracomment>
        <translation>我接受许可协议的条款。</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <extracomment>Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation</extracomment>
        <translation>不，我不接受许可协议的条款。</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button, 121 x 41 px, 11 px: goes on with the answer chosen</extracomment>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button, 105 x 41 px, 11 px: ends the program without an answer</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <extracomment>Screen reader name of the board&apos;s announcements before the first one; not shown</extracomment>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <extracomment>Screen reader name of the octagon drawn round the board; not shown</extracomment>
        <translation>棋盘轮廓</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Directions</source>
        <extracomment>Menu item of the board window; the menu bar gives it room</extracomment>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the board window: closes the board; the menu bar gives it room</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <extracomment>Title of the board window; no fixed width</extracomment>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the board: label, 145 x 25 px, 18 px bold</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Stone Color</source>
        <extracomment>Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px</extracomment>
        <translation>棋子颜色</translation>
    </message>
    <message>
        <source>Score </source>
        <extracomment>Frame caption of the score pad: 233 px wide frame, 11 px</extracomment>
        <translation>计分</translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <extracomment>Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)</extracomment>
        <translation>  红                绿                黄             蓝</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)</extracomment>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <extracomment>Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)</extracomment>
        <translation>抽取棋子</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)</extracomment>
        <translation>加分</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)</extracomment>
        <translation>分数清零</translation>
    </message>
    <message>
        <source>No. Players</source>
        <extracomment>Frame caption over the options 2, 3, 4: 73 px wide frame, 11 px; the text may use 57 px</extracomment>
        <translation>人数</translation>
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
        <source>empty</source>
        <extracomment>Spoken after a click on a board space that stays empty; not shown</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <extracomment>Screen reader description of the &quot;Get a Stone&quot; button; not shown. Ctrl+G is the key&apos;s name as the keyboard shows it</extracomment>
        <translation>快捷键：Ctrl+G</translation>
    </message>
    <message>
        <source>Player:   RED</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>玩家：   红方</translation>
    </message>
    <message>
        <source>Player:   GREEN</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>玩家：   绿方</translation>
    </message>
    <message>
        <source>Player:   YELLOW</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>玩家：   黄方</translation>
    </message>
    <message>
        <source>Player:   BLUE</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>玩家：   蓝方</translation>
    </message>
    <message>
        <source>red stone</source>
        <extracomment>Spoken after a red stone is placed on a board space; not shown</extracomment>
        <translation>红色棋子</translation>
    </message>
    <message>
        <source>green stone</source>
        <extracomment>Spoken after a green stone is placed on a board space; not shown</extracomment>
        <translation>绿色棋子</translation>
    </message>
    <message>
        <source>yellow stone</source>
        <extracomment>Spoken after a yellow stone is placed on a board space; not shown</extracomment>
        <translation>黄色棋子</translation>
    </message>
    <message>
        <source>blue stone</source>
        <extracomment>Spoken after a blue stone is placed on a board space; not shown</extracomment>
        <translation>蓝色棋子</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <extracomment>Screen reader name of an empty board space; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>第 %1 行，第 %2 列，空</translation>
    </message>
    <message>
        <source>Row %1, column %2, red stone</source>
        <extracomment>Screen reader name of a board space holding a red stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>第 %1 行，第 %2 列，红色棋子</translation>
    </message>
    <message>
        <source>Row %1, column %2, green stone</source>
        <extracomment>Screen reader name of a board space holding a green stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>第 %1 行，第 %2 列，绿色棋子</translation>
    </message>
    <message>
        <source>Row %1, column %2, yellow stone</source>
        <extracomment>Screen reader name of a board space holding a yellow stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>第 %1 行，第 %2 列，黄色棋子</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue stone</source>
        <extracomment>Screen reader name of a board space holding a blue stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>第 %1 行，第 %2 列，蓝色棋子</translation>
    </message>
    <message>
        <source>Score for red: %1.</source>
        <extracomment>Screen reader description of the red column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>红方得分：%1。</translation>
    </message>
    <message>
        <source>Score for green: %1.</source>
        <extracomment>Screen reader description of the green column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>绿方得分：%1。</translation>
    </message>
    <message>
        <source>Score for yellow: %1.</source>
        <extracomment>Screen reader description of the yellow column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>黄方得分：%1。</translation>
    </message>
    <message>
        <source>Score for blue: %1.</source>
        <extracomment>Screen reader description of the blue column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>蓝方得分：%1。</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Red starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that red begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>新游戏，%n 名玩家。红方先走。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Green starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that green begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>新游戏，%n 名玩家。绿方先走。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Yellow starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that yellow begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>新游戏，%n 名玩家。黄方先走。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Blue starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that blue begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>新游戏，%n 名玩家。蓝方先走。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Red to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is red&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n 人游戏进行中，轮到红方。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Green to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is green&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n 人游戏进行中，轮到绿方。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Yellow to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is yellow&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n 人游戏进行中，轮到黄方。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Blue to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is blue&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n 人游戏进行中，轮到蓝方。</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts a new game. Shortcut: Ctrl+N</source>
        <extracomment>Screen reader description of the &quot;Start Game&quot; button; not shown. Ctrl+N is the key&apos;s name as the keyboard shows it</extracomment>
        <translation>开始新游戏。快捷键：Ctrl+N</translation>
    </message>
    <message numerus="yes">
        <source>%n players chosen. No game is running: press Start Game, or Ctrl+N.</source>
        <extracomment>Screen reader description of the board before a game starts, spoken when it opens; not shown. %n the number of players (2 to 4); &quot;Start Game&quot; is the button&apos;s caption</extracomment>
        <translation>
            <numerusform>已选择 %n 名玩家。游戏尚未开始：请按“开始游戏”或 Ctrl+N。</numerusform>
        </translation>
    </message>
    <message>
        <source>The board: 72 spaces in an octagon round a hole.</source>
        <extracomment>Screen reader description of the board, its first sentence (the state of the game follows); not shown</extracomment>
        <translation>棋盘：72 个格子围绕中间的空洞排成八角形。</translation>
    </message>
    <message>
        <source>Add a win for red</source>
        <extracomment>Screen reader name of the red column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>红方胜局数加一</translation>
    </message>
    <message>
        <source>Add a win for green</source>
        <extracomment>Screen reader name of the green column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>绿方胜局数加一</translation>
    </message>
    <message>
        <source>Add a win for yellow</source>
        <extracomment>Screen reader name of the yellow column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>黄方胜局数加一</translation>
    </message>
    <message>
        <source>Add a win for blue</source>
        <extracomment>Screen reader name of the blue column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>蓝方胜局数加一</translation>
    </message>
    <message>
        <source>Current stone, red</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a red one); not shown</extracomment>
        <translation>当前棋子：红色</translation>
    </message>
    <message>
        <source>Current stone, green</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a green one); not shown</extracomment>
        <translation>当前棋子：绿色</translation>
    </message>
    <message>
        <source>Current stone, yellow</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a yellow one); not shown</extracomment>
        <translation>当前棋子：黄色</translation>
    </message>
    <message>
        <source>Current stone, blue</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a blue one); not shown</extracomment>
        <translation>当前棋子：蓝色</translation>
    </message>
    <message>
        <source>Wins for red: %1</source>
        <extracomment>Screen reader name of red&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>红方胜局数：%1</translation>
    </message>
    <message>
        <source>Wins for green: %1</source>
        <extracomment>Screen reader name of green&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>绿方胜局数：%1</translation>
    </message>
    <message>
        <source>Wins for yellow: %1</source>
        <extracomment>Screen reader name of yellow&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>黄方胜局数：%1</translation>
    </message>
    <message>
        <source>Wins for blue: %1</source>
        <extracomment>Screen reader name of blue&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>蓝方胜局数：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <extracomment>Screen reader name of the option for 2, 3 or 4 players; not shown. %n the number of players</extracomment>
        <translation>
            <numerusform>%n 名玩家</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the directions window: closes it; the menu bar gives it room</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <extracomment>Title of the directions window; no fixed width</extracomment>
        <translation>帮助 — 玩法说明</translation>
    </message>
    <message>
        <source>Game Directions</source>
        <extracomment>Heading label of the directions, 193 x 41 px, 18 px bold, one line</extracomment>
        <translation>游戏玩法</translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <extracomment>First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Zandrel 是一种古老的游戏，可供二至四名玩家参与。</translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <extracomment>Second paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>游戏的目标是把三枚自己颜色的棋子摆成一条直线，同时阻止对手做到这一点。</translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <extracomment>Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>每位玩家随机抽取一枚棋子，然后点击要放置这枚棋子的棋盘格子。</translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player&apos;s wins.</source>
        <extracomment>Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>计分板可以用来记录每位玩家的胜局数。</translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the information window: closes it; the menu bar gives it room</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <extracomment>Title of the general information window; no fixed width</extracomment>
        <translation>帮助 1 — 基本信息</translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <extracomment>Label, 497 x 17 px, 16 px bold, one line</extracomment>
        <translation>1. 本程序是可以免费分发的免费软件</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <extracomment>Label, 281 x 25 px, 16 px bold, one line: the maker&apos;s web address follows below</extracomment>
        <translation>2. 更多软件请访问：</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <extracomment>Label, 361 x 17 px, 16 px bold, one line: the maker&apos;s address follows below</extracomment>
        <translation>4. 如有问题请联系：</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <extracomment>Label, 537 x 25 px, 16 px bold, one line: %1 the maker&apos;s name</extracomment>
        <translation>3. 本程序由 %1 设计</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item of the main window: opens the general information; the menu bar gives it room</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Menu item of the main window: opens the board; the menu bar gives it room</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item of the main window: opens the About box; the menu bar gives it room</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the main window: ends the program; the menu bar gives it room</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>它是文件夹，而不是文件</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>没有可以存放它的文件夹</translation>
    </message>
    <message>
        <source>its folder is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>它所在的文件夹被设为只读</translation>
    </message>
    <message>
        <source>it is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>它被设为只读</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>“%1”被设为只读</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to something that does not exist</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the link</extracomment>
        <translation>“%1”是指向不存在对象的链接</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to another place, not a folder of the user&apos;s own</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the link</extracomment>
        <translation>“%1”是指向别处的链接，而不是用户自己的文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the path</extracomment>
        <translation>“%1”不是文件夹</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; belongs to another user</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>文件夹“%1”属于其他用户</translation>
    </message>
    <message>
        <source>other users may change the folder &quot;%1&quot;</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>其他用户可以更改文件夹“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder of the user&apos;s own</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the path</extracomment>
        <translation>“%1”不是用户自己的文件夹</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 x %2 the size the file gives, %3 the largest side allowed</extracomment>
        <translation>文件头标明尺寸为 %1×%2 像素，超过了图片允许的 %3×%3</translation>
    </message>
    <message>
        <source>it ends before the picture&apos;s data does</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>图片数据尚未结束，文件就结束了</translation>
    </message>
    <message>
        <source>it ends inside the picture&apos;s header</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>文件在图片的文件头中间就结束了</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>文件头没有给出图片尺寸</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>大小超过了图片文件允许的上限 %1 字节</translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>它不是 BMP、PNG、JPEG 或 GIF 图片</translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 the picture reader&apos;s own reason, in English</extracomment>
        <translation>无法作为图片读取：%1</translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number</extracomment>
        <translation>标记段超过了 JPEG 允许的上限 %1 个</translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number</extracomment>
        <translation>扫描次数超过了 JPEG 允许的上限 %1 次</translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>压缩数据解压后超过了 PNG 允许的上限 %1 字节</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>the system does not tell where the program is: %1</source>
        <extracomment>Reason in a message box, after &quot;Cannot find the program&apos;s own folder: &quot; (wraps). %1 the system&apos;s reason</extracomment>
        <translation>系统没有告知程序所在的位置：%1</translation>
    </message>
    <message>
        <source>the system does not tell where the program is</source>
        <extracomment>Reason in a message box, after &quot;Cannot find the program&apos;s own folder: &quot; (wraps)</extracomment>
        <translation>系统没有告知程序所在的位置</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file name, %2 the reason</extracomment>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot save your answer in &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons</extracomment>
        <translation>无法将您的回答保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps)</extracomment>
        <translation>文件中没有可读取的内容</translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>文件的前 %1 个字节中没有可读取的内容</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot;; no fixed width</extracomment>
        <translation>大小超过了协议文本允许的上限 %1 字节</translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 is the file name, %2 the reason</extracomment>
        <translation>无法加载棋子图片“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>it does not exist</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>the system does not allow it</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>系统不允许这样做</translation>
    </message>
    <message>
        <source>it is on a disk that may only be read</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它位于只读磁盘上</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk space allowed to this user is used up</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>此用户可用的磁盘空间已用完</translation>
    </message>
    <message>
        <source>the file would be larger than this program may write</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>文件将超过此程序允许写入的大小</translation>
    </message>
    <message>
        <source>the program has as many files open as it may</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>程序打开的文件数已达上限</translation>
    </message>
    <message>
        <source>the system has as many files open as it can</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>系统打开的文件数已达上限</translation>
    </message>
    <message>
        <source>its name goes through too many symbolic links</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>其名称经过的符号链接过多</translation>
    </message>
    <message>
        <source>a part of its name is not a folder</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>其名称中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>something else is already there under its name</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>该名称下已有其他内容</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它是文件夹，而不是文件</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>其名称过长</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>无法读写磁盘</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>it is in use</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它正在使用中</translation>
    </message>
    <message>
        <source>the device it is on is not there</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它所在的设备不存在</translation>
    </message>
    <message>
        <source>it is on another disk</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>它位于另一个磁盘上</translation>
    </message>
    <message>
        <source>the system reports error %1</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps): %1 the system&apos;s code for the error, such as EHOSTDOWN (not translated)</extracomment>
        <translation>系统报告错误 %1</translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program&apos;s own folder: %1.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the reason</extracomment>
        <translation>找不到程序自己的文件夹：%1。</translation>
    </message>
    <message>
        <source>Cannot open the program&apos;s folder &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the folder, %2 the reason</extracomment>
        <translation>无法打开程序的文件夹“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <extracomment>Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <extracomment>Title of the welcome window; no fixed width</extracomment>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the welcome window: label, 433 x 81 px, 64 px bold italic serif</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <extracomment>Label of the welcome window, 249 x 33 px, 19 px bold italic serif: %1 the maker&apos;s name</extracomment>
        <translation>%1 软件</translation>
    </message>
</context>
</TS>

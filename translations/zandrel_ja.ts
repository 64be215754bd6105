<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <extracomment>Screen reader name of a line across the About box; not shown</extracomment>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Button of the About box, 97 x 23 px, 11 px: starts the system information tool; &amp; marks the access letter (the text may use 89 px)</extracomment>
        <translation>システム情報(&amp;S)…</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the About box, 98 x 23 px, 11 px: closes the box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <extracomment>Screen reader name of the maker&apos;s logo in the About box; not shown. %1 the maker&apos;s name</extracomment>
        <translation>%1のロゴ</translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <extracomment>Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name</extracomment>
        <translation>%1はフリーウェアです。無料でコピーして人に渡すことはできますが、販売することはできません。</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box, %1 the program name; no fixed width</extracomment>
        <translation>%1のバージョン情報</translation>
    </message>
    <message>
        <source>Shortcut: Alt+S</source>
        <extracomment>Screen reader description of the &quot;System Info&quot; button; not shown. Alt and the button&apos;s access letter (the one after &amp; in its caption)</extracomment>
        <translation>ショートカットキー：Alt+S</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text, wraps, no fixed width</extracomment>
        <translation>現在、システム情報は利用できません。</translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps). %1 a number</extracomment>
        <translation>使用許諾書の行数の上限である%1行を超えています</translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps)</extracomment>
        <translation>1文字あたりの上限である%1個を超える部品（文字とそれに付く記号や結合子）でできた文字があります</translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <extracomment>Title of the licence window; no fixed width</extracomment>
        <translation>使用許諾</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <extracomment>Heading label of the licence window, 257 x 33 px, 16 px bold, one line</extracomment>
        <translation>ソフトウェア使用許諾契約書</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <extracomment>Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks</extracomment>
        <translation>続行するには、使用許諾契約書をお読みください。</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <extracomment>Screen reader name of the licence text box; not shown</extracomment>
        <translation>使用許諾契約書</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <extracomment>Option, 177 x 17 px, 11 px: the text may use 164 px</extracomment>
        <translation>使用許諾契約に同意します</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <extracomment>Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation</extracomment>
        <translation>いいえ、使用許諾契約に同意しません</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button, 121 x 41 px, 11 px: goes on with the answer chosen</extracomment>
        <translation>次へ &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button, 105 x 41 px, 11 px: ends the program without an answer</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <extracomment>Screen reader name of the board&apos;s announcements before the first one; not shown</extracomment>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <extracomment>Screen reader name of the octagon drawn round the board; not shown</extracomment>
        <translation>ゲーム盤の輪郭</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Directions</source>
        <extracomment>Menu item of the board window; the menu bar gives it room</extracomment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the board window: closes the board; the menu bar gives it room</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <extracomment>Title of the board window; no fixed width</extracomment>
        <translation>ゲーム盤</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the board: label, 145 x 25 px, 18 px bold</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Stone Color</source>
        <extracomment>Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px</extracomment>
        <translation>石の色</translation>
    </message>
    <message>
        <source>Score </source>
        <extracomment>Frame caption of the score pad: 233 px wide frame, 11 px</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <extracomment>Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)</extracomment>
        <translation>  赤               緑               黄             青</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)</extracomment>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <extracomment>Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)</extracomment>
        <translation>石を引く</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)</extracomment>
        <translation>加点</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)</extracomment>
        <translation>スコアをリセット</translation>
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
        <translation>空き</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <extracomment>Screen reader description of the &quot;Get a Stone&quot; button; not shown. Ctrl+G is the key&apos;s name as the keyboard shows it</extracomment>
        <translation>ショートカットキー：Ctrl+G</translation>
    </message>
    <message>
        <source>Player:   RED</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>手番：   赤</translation>
    </message>
    <message>
        <source>Player:   GREEN</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>手番：   緑</translation>
    </message>
    <message>
        <source>Player:   YELLOW</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>手番：   黄</translation>
    </message>
    <message>
        <source>Player:   BLUE</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>手番：   青</translation>
    </message>
    <message>
        <source>red stone</source>
        <extracomment>Spoken after a red stone is placed on a board space; not shown</extracomment>
        <translation>赤い石</translation>
    </message>
    <message>
        <source>green stone</source>
        <extracomment>Spoken after a green stone is placed on a board space; not shown</extracomment>
        <translation>緑の石</translation>
    </message>
    <message>
        <source>yellow stone</source>
        <extracomment>Spoken after a yellow stone is placed on a board space; not shown</extracomment>
        <translation>黄色い石</translation>
    </message>
    <message>
        <source>blue stone</source>
        <extracomment>Spoken after a blue stone is placed on a board space; not shown</extracomment>
        <translation>青い石</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <extracomment>Screen reader name of an empty board space; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>%1行%2列、空き</translation>
    </message>
    <message>
        <source>Row %1, column %2, red stone</source>
        <extracomment>Screen reader name of a board space holding a red stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>%1行%2列、赤い石</translation>
    </message>
    <message>
        <source>Row %1, column %2, green stone</source>
        <extracomment>Screen reader name of a board space holding a green stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>%1行%2列、緑の石</translation>
    </message>
    <message>
        <source>Row %1, column %2, yellow stone</source>
        <extracomment>Screen reader name of a board space holding a yellow stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>%1行%2列、黄色い石</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue stone</source>
        <extracomment>Screen reader name of a board space holding a blue stone; not shown. %1 the row, %2 the column (from 1)</extracomment>
        <translation>%1行%2列、青い石</translation>
    </message>
    <message>
        <source>Score for red: %1.</source>
        <extracomment>Screen reader description of the red column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>赤のスコア：%1。</translation>
    </message>
    <message>
        <source>Score for green: %1.</source>
        <extracomment>Screen reader description of the green column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>緑のスコア：%1。</translation>
    </message>
    <message>
        <source>Score for yellow: %1.</source>
        <extracomment>Screen reader description of the yellow column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>黄のスコア：%1。</translation>
    </message>
    <message>
        <source>Score for blue: %1.</source>
        <extracomment>Screen reader description of the blue column&apos;s &quot;Add&quot; button; not shown. %1 the number of wins</extracomment>
        <translation>青のスコア：%1。</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Red starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that red begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人で新しいゲームを始めます。赤が先手です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Green starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that green begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人で新しいゲームを始めます。緑が先手です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Yellow starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that yellow begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人で新しいゲームを始めます。黄が先手です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n players. Blue starts.</source>
        <extracomment>Spoken when &quot;Start Game&quot; starts a game that blue begins; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人で新しいゲームを始めます。青が先手です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Red to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is red&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人でゲーム中です。赤の番です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Green to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is green&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人でゲーム中です。緑の番です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Yellow to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is yellow&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人でゲーム中です。黄の番です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A game of %n players is running. Blue to play.</source>
        <extracomment>Screen reader description of the board while a game runs and it is blue&apos;s turn; not shown. %n the number of players (2 to 4)</extracomment>
        <translation>
            <numerusform>%n人でゲーム中です。青の番です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts a new game. Shortcut: Ctrl+N</source>
        <extracomment>Screen reader description of the &quot;Start Game&quot; button; not shown. Ctrl+N is the key&apos;s name as the keyboard shows it</extracomment>
        <translation>新しいゲームを始めます。ショートカットキー：Ctrl+N</translation>
    </message>
    <message numerus="yes">
        <source>%n players chosen. No game is running: press Start Game, or Ctrl+N.</source>
        <extracomment>Screen reader description of the board before a game starts, spoken when it opens; not shown. %n the number of players (2 to 4); &quot;Start Game&quot; is the button&apos;s caption</extracomment>
        <translation>
            <numerusform>%n人を選んでいます。ゲームはまだ始まっていません。「ゲーム開始」か Ctrl+N を押してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The board: 72 spaces in an octagon round a hole.</source>
        <extracomment>Screen reader description of the board, its first sentence (the state of the game follows); not shown</extracomment>
        <translation>ゲーム盤：中央の穴を囲んで八角形に並ぶ72個のマス。</translation>
    </message>
    <message>
        <source>Add a win for red</source>
        <extracomment>Screen reader name of the red column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>赤の勝ちを1つ加える</translation>
    </message>
    <message>
        <source>Add a win for green</source>
        <extracomment>Screen reader name of the green column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>緑の勝ちを1つ加える</translation>
    </message>
    <message>
        <source>Add a win for yellow</source>
        <extracomment>Screen reader name of the yellow column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>黄の勝ちを1つ加える</translation>
    </message>
    <message>
        <source>Add a win for blue</source>
        <extracomment>Screen reader name of the blue column&apos;s &quot;Add&quot; button; not shown</extracomment>
        <translation>青の勝ちを1つ加える</translation>
    </message>
    <message>
        <source>Current stone, red</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a red one); not shown</extracomment>
        <translation>現在の石：赤</translation>
    </message>
    <message>
        <source>Current stone, green</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a green one); not shown</extracomment>
        <translation>現在の石：緑</translation>
    </message>
    <message>
        <source>Current stone, yellow</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a yellow one); not shown</extracomment>
        <translation>現在の石：黄</translation>
    </message>
    <message>
        <source>Current stone, blue</source>
        <extracomment>Screen reader name of the picture of the stone drawn (a blue one); not shown</extracomment>
        <translation>現在の石：青</translation>
    </message>
    <message>
        <source>Wins for red: %1</source>
        <extracomment>Screen reader name of red&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>赤の勝ち数：%1</translation>
    </message>
    <message>
        <source>Wins for green: %1</source>
        <extracomment>Screen reader name of green&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>緑の勝ち数：%1</translation>
    </message>
    <message>
        <source>Wins for yellow: %1</source>
        <extracomment>Screen reader name of yellow&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>黄の勝ち数：%1</translation>
    </message>
    <message>
        <source>Wins for blue: %1</source>
        <extracomment>Screen reader name of blue&apos;s counter on the score pad, also spoken after &quot;Add&quot;; not shown. %1 the number of wins</extracomment>
        <translation>青の勝ち数：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <extracomment>Screen reader name of the option for 2, 3 or 4 players; not shown. %n the number of players</extracomment>
        <translation>
            <numerusform>%n人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the directions window: closes it; the menu bar gives it room</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <extracomment>Title of the directions window; no fixed width</extracomment>
        <translation>ヘルプ — 遊び方</translation>
    </message>
    <message>
        <source>Game Directions</source>
        <extracomment>Heading label of the directions, 193 x 41 px, 18 px bold, one line</extracomment>
        <translation>ゲームの遊び方</translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <extracomment>First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Zandrelは、2人から4人で遊ぶ、古くから伝わるゲームです。</translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <extracomment>Second paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>ゲームの目的は、自分の色の石を3つ一直線に並べること、そして相手にそれをさせないことです。</translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <extracomment>Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>各プレイヤーは石をランダムに1つ引き、その石を置きたいマスをクリックします。</translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player&apos;s wins.</source>
        <extracomment>Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>スコア表で、各プレイヤーの勝ち数を記録できます。</translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the information window: closes it; the menu bar gives it room</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <extracomment>Title of the general information window; no fixed width</extracomment>
        <translation>ヘルプ 1 — 一般情報</translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <extracomment>Label, 497 x 17 px, 16 px bold, one line</extracomment>
        <translation>1. このソフトはフリーウェアです。無料で配布できます</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <extracomment>Label, 281 x 25 px, 16 px bold, one line: the maker&apos;s web address follows below</extracomment>
        <translation>2. ほかのソフトはこちらから：</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <extracomment>Label, 361 x 17 px, 16 px bold, one line: the maker&apos;s address follows below</extracomment>
        <translation>4. お問い合わせ先：</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <extracomment>Label, 537 x 25 px, 16 px bold, one line: %1 the maker&apos;s name</extracomment>
        <translation>3. このプログラムの作者：%1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item of the main window: opens the general information; the menu bar gives it room</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Menu item of the main window: opens the board; the menu bar gives it room</extracomment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item of the main window: opens the About box; the menu bar gives it room</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the main window: ends the program; the menu bar gives it room</extracomment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>保存先のフォルダーがありません</translation>
    </message>
    <message>
        <source>its folder is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>フォルダーが読み取り専用になっています</translation>
    </message>
    <message>
        <source>it is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps)</extracomment>
        <translation>読み取り専用になっています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is marked read-only</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>「%1」が読み取り専用になっています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to something that does not exist</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the link</extracomment>
        <translation>「%1」は存在しないものへのリンクです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to another place, not a folder of the user&apos;s own</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the link</extracomment>
        <translation>「%1」はほかの場所へのリンクで、ユーザー自身のフォルダーではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the path</extracomment>
        <translation>「%1」はフォルダーではありません</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; belongs to another user</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>フォルダー「%1」はほかのユーザーのものです</translation>
    </message>
    <message>
        <source>other users may change the folder &quot;%1&quot;</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the folder</extracomment>
        <translation>フォルダー「%1」はほかのユーザーも変更できます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder of the user&apos;s own</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; or &quot;Cannot save your answer in ...: &quot; (wraps). %1 the path</extracomment>
        <translation>「%1」はユーザー自身のフォルダーではありません</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 x %2 the size the file gives, %3 the largest side allowed</extracomment>
        <translation>ヘッダーによると%1×%2ピクセルで、画像の上限の%3×%3を超えています</translation>
    </message>
    <message>
        <source>it ends before the picture&apos;s data does</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>画像データの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>it ends inside the picture&apos;s header</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>画像のヘッダーの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>ヘッダーに画像のサイズがありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>画像ファイルの上限である%1バイトを超えています</translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps)</extracomment>
        <translation>BMP、PNG、JPEG、GIFのどの画像でもありません</translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 the picture reader&apos;s own reason, in English</extracomment>
        <translation>画像として読み込めません（%1）</translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number</extracomment>
        <translation>JPEGの上限である%1個を超えるマーカー付きセグメントがあります</translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number</extracomment>
        <translation>JPEGの上限である%1個を超えるスキャンがあります</translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <extracomment>Reason in a message box, after &quot;Cannot load the stone picture ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>圧縮データを展開すると、PNGの上限である%1バイトを超えます</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>the system does not tell where the program is: %1</source>
        <extracomment>Reason in a message box, after &quot;Cannot find the program&apos;s own folder: &quot; (wraps). %1 the system&apos;s reason</extracomment>
        <translation>プログラムの場所をシステムから得られません（%1）</translation>
    </message>
    <message>
        <source>the system does not tell where the program is</source>
        <extracomment>Reason in a message box, after &quot;Cannot find the program&apos;s own folder: &quot; (wraps)</extracomment>
        <translation>プログラムの場所をシステムから得られません</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file name, %2 the reason</extracomment>
        <translation>「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>Cannot save your answer in &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons</extracomment>
        <translation>回答を「%1」に保存できません：%2。</translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps)</extracomment>
        <translation>ファイルに読み込める内容がありません</translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot; (wraps). %1 a number of bytes</extracomment>
        <translation>先頭の%1バイトに読み込める内容がありません</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <extracomment>Reason in a message box, after &quot;Cannot read ...: &quot;; no fixed width</extracomment>
        <translation>使用許諾書の上限である%1バイトを超えています</translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 is the file name, %2 the reason</extracomment>
        <translation>石の画像「%1」を読み込めません：%2。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>it does not exist</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>the system does not allow it</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>システムによって許可されていません</translation>
    </message>
    <message>
        <source>it is on a disk that may only be read</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>読み取り専用のディスク上にあります</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk space allowed to this user is used up</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>このユーザーに割り当てられたディスク容量を使い切っています</translation>
    </message>
    <message>
        <source>the file would be larger than this program may write</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>このプログラムが書き込める大きさを超えてしまいます</translation>
    </message>
    <message>
        <source>the program has as many files open as it may</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>プログラムが開けるファイルの数の上限に達しています</translation>
    </message>
    <message>
        <source>the system has as many files open as it can</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>システムが開けるファイルの数の上限に達しています</translation>
    </message>
    <message>
        <source>its name goes through too many symbolic links</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>名前がたどるシンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <source>a part of its name is not a folder</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>名前の途中にフォルダーでないものがあります</translation>
    </message>
    <message>
        <source>something else is already there under its name</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>同じ名前のものがすでにあります</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>ディスクの読み書きができませんでした</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>it is in use</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>使用中です</translation>
    </message>
    <message>
        <source>the device it is on is not there</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>it is on another disk</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps)</extracomment>
        <translation>別のディスク上にあります</translation>
    </message>
    <message>
        <source>the system reports error %1</source>
        <extracomment>Reason in a message box, after a file or folder and a colon (wraps): %1 the system&apos;s code for the error, such as EHOSTDOWN (not translated)</extracomment>
        <translation>システムがエラー%1を報告しています</translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program&apos;s own folder: %1.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the reason</extracomment>
        <translation>プログラムのフォルダーが見つかりません：%1。</translation>
    </message>
    <message>
        <source>Cannot open the program&apos;s folder &quot;%1&quot;: %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the folder, %2 the reason</extracomment>
        <translation>プログラムのフォルダー「%1」を開けません：%2。</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <extracomment>Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number</extracomment>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <extracomment>Title of the welcome window; no fixed width</extracomment>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the welcome window: label, 433 x 81 px, 64 px bold italic serif</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <extracomment>Label of the welcome window, 249 x 33 px, 19 px bold italic serif: %1 the maker&apos;s name</extracomment>
        <translation>%1 ソフトウェア</translation>
    </message>
</context>
</TS>

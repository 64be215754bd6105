<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Button of the About box, 97 x 23 px, 11 px: starts the system information tool; &amp; marks the access letter (the text may use 89 px)</extracomment>
        <translation>Info do &amp;sistema...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the About box, 98 x 23 px, 11 px: closes the box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo da %1</translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <extracomment>Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name</extracomment>
        <translation>%1 é freeware: você pode copiá-lo e distribuí-lo de graça, mas não vendê-lo.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box, %1 the program name; no fixed width</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <translation>ele tem mais de %1 linhas, o máximo que um texto de licença pode ter</translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <translation>um caractere nele tem mais de %1 partes (uma letra com seus sinais e junções), o máximo para um caractere</translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <extracomment>Title of the licence window; no fixed width</extracomment>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <extracomment>Heading label of the licence window, 257 x 33 px, 16 px bold, one line</extracomment>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <extracomment>Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks</extracomment>
        <translation>Você precisa ler o contrato de licença para continuar.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <extracomment>Screen reader name of the licence text box; not shown</extracomment>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <extracomment>Option, 177 x 17 px, 11 px: the text may use 164 px</extracomment>
        <translation>Aceito a licença.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <extracomment>Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation</extracomment>
        <translation>Não aceito a licença.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button, 121 x 41 px, 11 px: goes on with the answer chosen</extracomment>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button, 105 x 41 px, 11 px: ends the program without an answer</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <translation>Contorno do tabuleiro</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Directions</source>
        <extracomment>Menu item of the board window; the menu bar gives it room</extracomment>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the board window: closes the board; the menu bar gives it room</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <extracomment>Title of the board window; no fixed width</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the board: label, 145 x 25 px, 18 px bold</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Stone Color</source>
        <extracomment>Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px</extracomment>
        <translation>Cor da peça</translation>
    </message>
    <message>
        <source>Score </source>
        <extracomment>Frame caption of the score pad: 233 px wide frame, 11 px</extracomment>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <extracomment>Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)</extracomment>
        <translation>Vermelho Verde         Amarelo     Azul</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <extracomment>Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)</extracomment>
        <translation>Pegar peça</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)</extracomment>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add a win for %1</source>
        <translation>Somar uma vitória para %1</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)</extracomment>
        <translation>Zerar placar</translation>
    </message>
    <message>
        <source>No. Players</source>
        <extracomment>Frame caption over the options 2, 3, 4: 73 px wide frame, 11 px; the text may use 57 px</extracomment>
        <translation>Jogadores</translation>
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
        <translation>%1 jogadores</translation>
    </message>
    <message>
        <source>Current stone, %1</source>
        <translation>Peça atual: %1</translation>
    </message>
    <message>
        <source>Space %1, row %2, column %3, %4</source>
        <translation>Casa %1, linha %2, coluna %3, %4</translation>
    </message>
    <message>
        <source>%1 stone</source>
        <translation>peça %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Wins for %1: %2</source>
        <translation>Vitórias – %1: %2</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <translation>Atalho: Ctrl+G</translation>
    </message>
    <message>
        <source>Player:   RED</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Vez:   VERMELHO</translation>
    </message>
    <message>
        <source>Player:   GREEN</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Vez:   VERDE</translation>
    </message>
    <message>
        <source>Player:   YELLOW</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Vez:   AMARELO</translation>
    </message>
    <message>
        <source>Player:   BLUE</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Vez:   AZUL</translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the directions window: closes it; the menu bar gives it room</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <extracomment>Title of the directions window; no fixed width</extracomment>
        <translation>Ajuda - Instruções</translation>
    </message>
    <message>
        <source>Game Directions</source>
        <extracomment>Heading label of the directions, 193 x 41 px, 18 px bold, one line</extracomment>
        <translation>Instruções do jogo</translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <extracomment>First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Zandrel é um jogo antigo para dois a quatro jogadores.</translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <translation>O objetivo do jogo é colocar três peças da sua cor em linha reta e, ao mesmo tempo, impedir que os adversários façam o mesmo.</translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <extracomment>Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Cada jogador pega uma peça ao acaso e depois clica na casa do tabuleiro onde quer colocá-la.</translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player's wins.</source>
        <extracomment>Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Um placar permite acompanhar as vitórias de cada jogador.</translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the information window: closes it; the menu bar gives it room</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <extracomment>Title of the general information window; no fixed width</extracomment>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <extracomment>Label, 497 x 17 px, 16 px bold, one line</extracomment>
        <translation>1. Este é um FREEWARE e pode ser distribuído grátis</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <extracomment>Label, 281 x 25 px, 16 px bold, one line: the maker's web address follows below</extracomment>
        <translation>2. Outros programas em:</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <extracomment>Label, 361 x 17 px, 16 px bold, one line: the maker's address follows below</extracomment>
        <translation>4. Envie suas perguntas para:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <extracomment>Label, 537 x 25 px, 16 px bold, one line: %1 the maker's name</extracomment>
        <translation>3. Este programa foi criado por %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item of the main window: opens the general information; the menu bar gives it room</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Menu item of the main window: opens the board; the menu bar gives it room</extracomment>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item of the main window: opens the About box; the menu bar gives it room</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the main window: ends the program; the menu bar gives it room</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>não há pasta onde guardá-la</translation>
    </message>
    <message>
        <source>its folder is marked read-only</source>
        <translation>a pasta dele é somente leitura</translation>
    </message>
    <message>
        <source>it is marked read-only</source>
        <translation>ele é somente leitura</translation>
    </message>
    <message>
        <source>"%1" is marked read-only</source>
        <translation>"%1" é somente leitura</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <translation>o cabeçalho indica %1 x %2 pixels, mais que os %3 x %3 que uma imagem pode ter</translation>
    </message>
    <message>
        <source>it ends before the picture's data does</source>
        <translation>ele termina antes dos dados da imagem</translation>
    </message>
    <message>
        <source>it ends inside the picture's header</source>
        <translation>ele termina no meio do cabeçalho da imagem</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>o cabeçalho não informa o tamanho da imagem</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <translation>ele tem mais de %1 bytes, o máximo para um arquivo de imagem</translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <translation>não é uma imagem BMP, PNG, JPEG ou GIF</translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <translation>não pode ser lido como imagem: %1</translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <translation>tem mais de %1 segmentos marcados, o máximo para um JPEG</translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <translation>tem mais de %1 varreduras, o máximo para um JPEG</translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <translation>os dados compactados passam de %1 bytes ao descompactar, o máximo para um PNG</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>the system does not tell where the program is: %1</source>
        <translation>o sistema não informa onde o programa está: %1</translation>
    </message>
    <message>
        <source>the system does not tell where the program is</source>
        <translation>o sistema não informa onde o programa está</translation>
    </message>
</context>
<context>
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text, wraps, no fixed width</extracomment>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file name, %2 the reason</extracomment>
        <translation>Não foi possível ler "%1": %2.</translation>
    </message>
    <message>
        <source>Cannot save your answer in "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons</extracomment>
        <translation>Não foi possível salvar sua resposta em "%1": %2.</translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>o arquivo não contém nada para ler</translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <translation>os primeiros %1 bytes não contêm nada para ler</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>ele tem mais de %1 bytes, o máximo para um texto de licença</translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 is the file name, %2 the reason</extracomment>
        <translation>Não foi possível carregar a imagem da peça "%1": %2.</translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program's own folder: %1.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the reason</extracomment>
        <translation>Não foi possível encontrar a pasta do programa: %1.</translation>
    </message>
    <message>
        <source>Cannot open the program's folder "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the folder, %2 the reason</extracomment>
        <translation>Não foi possível abrir a pasta do programa "%1": %2.</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <extracomment>Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number</extracomment>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <extracomment>Title of the welcome window; no fixed width</extracomment>
        <translation>Bem-vindo</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Button of the About box, 97 x 23 px, 11 px: starts the system information tool; &amp; marks the access letter (the text may use 89 px)</extracomment>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the About box, 98 x 23 px, 11 px: closes the box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <extracomment>Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name</extracomment>
        <translation>%1 è freeware: potete copiarlo e regalarlo, ma non venderlo.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box, %1 the program name; no fixed width</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <translation>ha più di %1 righe, il massimo consentito per un testo di licenza</translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <translation>un carattere è formato da più di %1 parti (una lettera con i suoi segni e congiuntori), il massimo per un carattere</translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <extracomment>Title of the licence window; no fixed width</extracomment>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <extracomment>Heading label of the licence window, 257 x 33 px, 16 px bold, one line</extracomment>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <extracomment>Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks</extracomment>
        <translation>Per continuare è necessario leggere il contratto di licenza.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <extracomment>Screen reader name of the licence text box; not shown</extracomment>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <extracomment>Option, 177 x 17 px, 11 px: the text may use 164 px</extracomment>
        <translation>Accetto la licenza.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <extracomment>Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation</extracomment>
        <translation>Non accetto la licenza.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button, 121 x 41 px, 11 px: goes on with the answer chosen</extracomment>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button, 105 x 41 px, 11 px: ends the program without an answer</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Annunci</translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <translation>Contorno del tabellone</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>Directions</source>
        <extracomment>Menu item of the board window; the menu bar gives it room</extracomment>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the board window: closes the board; the menu bar gives it room</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Playing Board</source>
        <extracomment>Title of the board window; no fixed width</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <extracomment>Name of the game on the board: label, 145 x 25 px, 18 px bold</extracomment>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Stone Color</source>
        <extracomment>Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px</extracomment>
        <translation>Colore pedina</translation>
    </message>
    <message>
        <source>Score </source>
        <extracomment>Frame caption of the score pad: 233 px wide frame, 11 px</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <extracomment>Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)</extracomment>
        <translation>Rosso     Verde          Giallo         Blu</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <extracomment>Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)</extracomment>
        <translation>Prendi pedina</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)</extracomment>
        <translation>Vinto</translation>
    </message>
    <message>
        <source>Add a win for %1</source>
        <translation>Aggiungi una vittoria per %1</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>No. Players</source>
        <extracomment>Frame caption over the options 2, 3, 4: 73 px wide frame, 11 px; the text may use 57 px</extracomment>
        <translation>Giocatori</translation>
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
        <translation>%1 giocatori</translation>
    </message>
    <message>
        <source>Current stone, %1</source>
        <translation>Pedina attuale: %1</translation>
    </message>
    <message>
        <source>Space %1, row %2, column %3, %4</source>
        <translation>Casella %1, riga %2, colonna %3, %4</translation>
    </message>
    <message>
        <source>%1 stone</source>
        <translation>pedina %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Wins for %1: %2</source>
        <translation>Vittorie – %1: %2</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <translation>Scorciatoia: Ctrl+G</translation>
    </message>
    <message>
        <source>Player:   RED</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Giocatore:   ROSSO</translation>
    </message>
    <message>
        <source>Player:   GREEN</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Giocatore:   VERDE</translation>
    </message>
    <message>
        <source>Player:   YELLOW</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Giocatore:   GIALLO</translation>
    </message>
    <message>
        <source>Player:   BLUE</source>
        <extracomment>Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour</extracomment>
        <translation>Giocatore:   BLU</translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the directions window: closes it; the menu bar gives it room</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <extracomment>Title of the directions window; no fixed width</extracomment>
        <translation>Aiuto - Istruzioni</translation>
    </message>
    <message>
        <source>Game Directions</source>
        <extracomment>Heading label of the directions, 193 x 41 px, 18 px bold, one line</extracomment>
        <translation>Istruzioni di gioco</translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <extracomment>First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Zandrel è un gioco antico per due, tre o quattro giocatori.</translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <translation>Lo scopo del gioco è mettere tre pedine del proprio colore in linea retta e, allo stesso tempo, impedire agli avversari di farlo.</translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <extracomment>Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Ogni giocatore prende una pedina a caso, poi fa clic sulla casella del tabellone in cui vuole metterla.</translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player's wins.</source>
        <extracomment>Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it</extracomment>
        <translation>Un segnapunti permette di tenere il conto delle vittorie di ogni giocatore.</translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the information window: closes it; the menu bar gives it room</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <extracomment>Title of the general information window; no fixed width</extracomment>
        <translation>Aiuto 1 -- Informazioni generali</translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <extracomment>Label, 497 x 17 px, 16 px bold, one line</extracomment>
        <translation>1. È FREEWARE e può essere distribuito gratis</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <extracomment>Label, 281 x 25 px, 16 px bold, one line: the maker's web address follows below</extracomment>
        <translation>2. Altro software disponibile su:</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <extracomment>Label, 361 x 17 px, 16 px bold, one line: the maker's address follows below</extracomment>
        <translation>4. Inviate le domande a:</translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <extracomment>Label, 537 x 25 px, 16 px bold, one line: %1 the maker's name</extracomment>
        <translation>3. Questo programma è stato ideato da %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item of the main window: opens the general information; the menu bar gives it room</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Menu item of the main window: opens the board; the menu bar gives it room</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item of the main window: opens the About box; the menu bar gives it room</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item of the main window: ends the program; the menu bar gives it room</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>there is no folder to keep it in</source>
        <translation>non c’è una cartella in cui conservarla</translation>
    </message>
    <message>
        <source>its folder is marked read-only</source>
        <translation>la sua cartella è di sola lettura</translation>
    </message>
    <message>
        <source>it is marked read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>"%1" is marked read-only</source>
        <translation>«%1» è di sola lettura</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <translation>la sua intestazione indica %1 x %2 pixel, più dei %3 x %3 consentiti per un’immagine</translation>
    </message>
    <message>
        <source>it ends before the picture's data does</source>
        <translation>finisce prima dei dati dell’immagine</translation>
    </message>
    <message>
        <source>it ends inside the picture's header</source>
        <translation>finisce dentro l’intestazione dell’immagine</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>la sua intestazione non indica la dimensione</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <translation>supera i %1 byte, il massimo per un file immagine</translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <translation>non è un’immagine BMP, PNG, JPEG o GIF</translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <translation>non può essere letto come immagine: %1</translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <translation>ha più di %1 segmenti marcati, il massimo per un JPEG</translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <translation>ha più di %1 scansioni, il massimo per un JPEG</translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <translation>i suoi dati compressi superano i %1 byte una volta estratti, il massimo per un PNG</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>the system does not tell where the program is: %1</source>
        <translation>il sistema non indica dove si trova il programma: %1</translation>
    </message>
    <message>
        <source>the system does not tell where the program is</source>
        <translation>il sistema non indica dove si trova il programma</translation>
    </message>
</context>
<context>
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text, wraps, no fixed width</extracomment>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file name, %2 the reason</extracomment>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save your answer in "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the file names tried, %2 the reasons</extracomment>
        <translation>Impossibile salvare la risposta in «%1»: %2.</translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>il file non contiene nulla da leggere</translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <translation>i suoi primi %1 byte non contengono nulla da leggere</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <extracomment>Reason in a message box, after "Cannot read ...: "; no fixed width</extracomment>
        <translation>supera i %1 byte, il massimo per un testo di licenza</translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 is the file name, %2 the reason</extracomment>
        <translation>Impossibile caricare l’immagine della pedina «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program's own folder: %1.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the reason</extracomment>
        <translation>Impossibile trovare la cartella del programma: %1.</translation>
    </message>
    <message>
        <source>Cannot open the program's folder "%1": %2.</source>
        <extracomment>Message box text (wraps, no fixed width): %1 the folder, %2 the reason</extracomment>
        <translation>Impossibile aprire la cartella del programma «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <extracomment>Label: 273 x 15 px, 11 px, in the About box; 297 x 33 px, 30 px bold italic serif, on the welcome window. %1 the version number</extracomment>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <extracomment>Title of the welcome window; no fixed width</extracomment>
        <translation>Benvenuto</translation>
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

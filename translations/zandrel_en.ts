<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is freeware: you may copy it and give it to others free of charge, but you may not sell it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgreementFiles</name>
    <message>
        <source>it has more than %1 lines, the most an agreement text may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character in it is made of more than %1 parts (a letter with its marks and joiners), the most one character may have</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgreementWindow</name>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardOutline</name>
    <message>
        <source>Board outline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red        Green          Yellow        Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a win for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current stone, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space %1, row %2, column %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectionsScreen</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help - Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel is an ancient game which may be played by two to four players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object of the game is to place three of your colored stones in a straight line and at the same time, prevent opponents from achieving this object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player picks a random stone, then clicks on a board space where the stone is to be placed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A score pad is available to keep track of each player&apos;s wins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InformationScreen</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. This is   FREEWARE and may  be distributed without charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>its header says %1 x %2 pixels, more than the %3 x %3 a picture may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends before the picture&apos;s data does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends inside the picture&apos;s header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most a picture file may be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a BMP, PNG, JPEG or GIF picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read as a picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than %1 marked segments, the most a JPEG may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than %1 scans, the most a JPEG may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its packed data unpacks to more than %1 bytes, the most a PNG may hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save your answer in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds nothing to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first %1 bytes hold nothing to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most an agreement text may be</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoneLoader</name>
    <message>
        <source>Cannot load the stone picture &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemServices</name>
    <message>
        <source>Cannot find the program&apos;s own folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the program&apos;s folder &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

#include "fakes.h"
#include "turns.h"

#include <QTest>

// One board window's game with scripted clock, draws and pictures.
struct Table {
    TurnState shared;
    Board board;
    FixedClock clock;
    ScriptedRandom random;
    FakePictureLoader pictures;
    PictureHandle startStone = std::make_shared<FakePicture>("stored red stone");
    Turns turns{board, {shared, clock, random, pictures}, startStone};

    Table() { turns.openBoard(); }

    PlayerColour current() const { return playerColour(shared.currentPlayer()); }
};

class TurnsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachTurnShowsThePlayersCaptionAndStoneFile_data();
    void eachTurnShowsThePlayersCaptionAndStoneFile();
    void aFreshBoardHasRedToPlayWithTheStoredStone();
    void startingKeepsTheLastOfOneDrawPerClockSecond_data();
    void startingKeepsTheLastOfOneDrawPerClockSecond();
    void startingShowsTheStoneBeforeClearingTheBoard();
    void gettingAStoneWrapsAfterTheLastPlayer_data();
    void gettingAStoneWrapsAfterTheLastPlayer();
    void loweringTheCountWhileBlueIsCurrentWrapsToRed();
    void changingTheCountTouchesNothingElse();
    void placingAStoneDoesNotMoveTheTurn();
    void aStoneThatCannotBeLoadedNamesTheFile();
    void aStoneThatCannotBeLoadedChangesNothing_data();
    void aStoneThatCannotBeLoadedChangesNothing();
};

// Round a table of four: what each player's turn shows, and the stone file it is read from.
void TurnsTest::eachTurnShowsThePlayersCaptionAndStoneFile_data()
{
    QTest::addColumn<int>("turns"); // "Get a Stone" pressed so often on a fresh board of four
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("green") << 1 << "Player:   GREEN" << "/games/zandrel/stone3.bmp";
    QTest::newRow("yellow") << 2 << "Player:   YELLOW" << "/games/zandrel/stone4.bmp";
    QTest::newRow("blue") << 3 << "Player:   BLUE" << "/games/zandrel/stone5.bmp";
    QTest::newRow("red again") << 4 << "Player:   RED" << "/games/zandrel/stone2.bmp";
}

void TurnsTest::eachTurnShowsThePlayersCaptionAndStoneFile()
{
    QFETCH(int, turns);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    Table table;
    table.turns.setPlayerCount(4);
    for (int turn = 0; turn < turns; ++turn)
        table.turns.nextPlayer();
    QCOMPARE(QString::fromStdString(table.turns.caption()), caption);
    QCOMPARE(QString::fromStdString(pathOf(table.turns.currentStone().picture)), file);
}

void TurnsTest::aFreshBoardHasRedToPlayWithTheStoredStone()
{
    // An earlier board window left YELLOW of four to play and a stone on the board.
    Table table;
    table.turns.setPlayerCount(4);
    table.turns.nextPlayer();
    table.turns.nextPlayer();
    table.board.placeStone(5, table.turns.currentStone());
    table.pictures.loaded.clear();

    Turns reopened{table.board, {table.shared, table.clock, table.random, table.pictures}, table.startStone};
    reopened.openBoard();
    QCOMPARE(table.shared.currentPlayer(), 1);
    QCOMPARE(table.shared.playerCount(), 2);
    QVERIFY(!table.board.stoneAt(5).has_value());
    QCOMPARE(reopened.caption(), "Player:   RED");
    QCOMPARE(reopened.currentStone().colour, PlayerColour::Red);
    QCOMPARE(reopened.currentStone().picture, table.startStone);
    QVERIFY(table.pictures.loaded.empty());

    // The first "Get a Stone" of a fresh board shows GREEN.
    reopened.nextPlayer();
    QCOMPARE(table.current(), PlayerColour::Green);
}

// floor(r * count) + 1 for each draw; the number of draws is the clock's seconds.
void TurnsTest::startingKeepsTheLastOfOneDrawPerClockSecond_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("drawsTaken");
    QTest::addColumn<int>("first");

    QTest::newRow("seconds 00 keep RED") << "10:20:00" << 4 << QList<double>{0.99} << 0 << 1;
    QTest::newRow("seconds 01, r 0.5, 2 players") << "10:20:01" << 2 << QList<double>{0.5} << 1 << 2;
    QList<double> fiftyNine(58, 0.99);
    fiftyNine << 0.3;
    QTest::newRow("seconds 59 keep the last") << "23:59:59" << 4 << fiftyNine << 59 << 2;
    QTest::newRow("seconds 03 keep the last") << "00:00:03" << 3 << QList<double>{0.0, 0.9, 0.4} << 3 << 2;
    const double nearOne = std::nextafter(1.0, 0.0);
    for (int count = 2; count <= 4; ++count) {
        QTest::addRow("r near 0, %d players", count) << "08:00:01" << count << QList<double>{1e-12} << 1 << 1;
        QTest::addRow("r near 1, %d players", count) << "08:00:01" << count << QList<double>{nearOne} << 1 << count;
    }
}

void TurnsTest::startingKeepsTheLastOfOneDrawPerClockSecond()
{
    QFETCH(QString, time);
    QFETCH(int, count);
    QFETCH(QList<double>, draws);
    QFETCH(int, drawsTaken);
    QFETCH(int, first);

    Table table;
    table.clock.time = time.toStdString();
    table.random.draws.assign(draws.begin(), draws.end());
    table.turns.setPlayerCount(count);
    // The turn stands elsewhere; no draw at all starts with RED all the same.
    table.turns.nextPlayer();
    table.turns.startGame();

    QCOMPARE(table.random.taken, drawsTaken);
    QCOMPARE(int(table.shared.currentPlayer()), first);
    QCOMPARE(table.turns.currentStone().colour, playerColour(first));
    QCOMPARE(table.turns.caption(), std::string(captionOf(playerColour(first))));
    QCOMPARE(pathOf(table.turns.currentStone().picture), "/games/zandrel/" + std::string(stoneFileOf(playerColour(first))));
}

void TurnsTest::startingShowsTheStoneBeforeClearingTheBoard()
{
    Table table;
    table.board.placeStone(7, table.turns.currentStone());
    bool boardHeldTheStoneWhenLoading = false;
    table.pictures.onLoad = [&] { boardHeldTheStoneWhenLoading = table.board.stoneAt(7).has_value(); };
    table.turns.startGame();
    QVERIFY(boardHeldTheStoneWhenLoading);
    QVERIFY(!table.board.stoneAt(7).has_value());
}

void TurnsTest::gettingAStoneWrapsAfterTheLastPlayer_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("turns");
    QTest::newRow("2 players") << 2 << QList<int>{2, 1, 2, 1, 2};
    QTest::newRow("3 players") << 3 << QList<int>{2, 3, 1, 2, 3, 1};
    QTest::newRow("4 players") << 4 << QList<int>{2, 3, 4, 1, 2};
}

void TurnsTest::gettingAStoneWrapsAfterTheLastPlayer()
{
    QFETCH(int, count);
    QFETCH(QList<int>, turns);
    Table table;
    table.turns.setPlayerCount(count);
    for (int expected : turns) {
        table.turns.nextPlayer();
        QCOMPARE(int(table.shared.currentPlayer()), expected);
        QCOMPARE(table.turns.currentStone().colour, playerColour(expected));
        QCOMPARE(table.turns.caption(), std::string(captionOf(playerColour(expected))));
    }
}

void TurnsTest::loweringTheCountWhileBlueIsCurrentWrapsToRed()
{
    Table table;
    table.turns.setPlayerCount(4);
    for (int i = 0; i < 3; ++i)
        table.turns.nextPlayer();
    QCOMPARE(table.current(), PlayerColour::Blue);
    table.turns.setPlayerCount(2);
    QCOMPARE(table.current(), PlayerColour::Blue);
    QCOMPARE(table.turns.caption(), "Player:   BLUE");
    table.turns.nextPlayer();
    QCOMPARE(table.current(), PlayerColour::Red);
}

void TurnsTest::changingTheCountTouchesNothingElse()
{
    Table table;
    table.turns.nextPlayer();
    table.board.placeStone(30, table.turns.currentStone());
    const Stone before = table.turns.currentStone();
    const std::size_t loads = table.pictures.loaded.size();
    for (int count : {4, 3, 2}) {
        table.turns.setPlayerCount(count);
        QCOMPARE(table.shared.playerCount(), count);
        QCOMPARE(table.current(), PlayerColour::Green);
        QCOMPARE(table.turns.caption(), "Player:   GREEN");
        QCOMPARE(table.turns.currentStone().picture, before.picture);
        QVERIFY(table.board.stoneAt(30).has_value());
    }
    QCOMPARE(table.pictures.loaded.size(), loads);
}

void TurnsTest::placingAStoneDoesNotMoveTheTurn()
{
    Table table;
    table.board.placeStone(3, table.turns.currentStone());
    table.board.placeStone(3, table.turns.currentStone());
    QCOMPARE(table.current(), PlayerColour::Red);
    QCOMPARE(table.board.stoneAt(3)->picture, table.startStone);
}

void TurnsTest::aStoneThatCannotBeLoadedNamesTheFile()
{
    Table table;
    table.pictures.failures["/games/zandrel/stone3.bmp"] = "the file does not exist";
    try {
        table.turns.nextPlayer();
        QFAIL("a missing stone file went unreported");
    } catch (const PictureLoadError &error) {
        QCOMPARE(error.file(), "/games/zandrel/stone3.bmp");
        QCOMPARE(error.reason(), "the file does not exist");
        QVERIFY(std::string(error.what()).find("/games/zandrel/stone3.bmp") != std::string::npos);
    }
}

void TurnsTest::aStoneThatCannotBeLoadedChangesNothing_data()
{
    QTest::addColumn<bool>("startGame"); // else "Get a Stone"
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("broken"); // the stone file that cannot be loaded
    QTest::newRow("Get a Stone, RED next") << false << "00" << "stone2.bmp";
    QTest::newRow("Start Game, RED drawn") << true << "00" << "stone2.bmp";
    QTest::newRow("Start Game, YELLOW drawn") << true << "01" << "stone4.bmp";
}

// A game in its middle: BLUE to play of four, stones on the board. Whatever fails, the
// players find it as it was.
void TurnsTest::aStoneThatCannotBeLoadedChangesNothing()
{
    QFETCH(bool, startGame);
    QFETCH(QString, seconds);
    QFETCH(QString, broken);
    Table table;
    table.turns.setPlayerCount(4);
    for (int i = 0; i < 3; ++i)
        table.turns.nextPlayer();
    table.board.placeStone(9, table.turns.currentStone());
    table.board.placeStone(40, table.turns.currentStone());
    table.clock.time = "12:00:" + seconds.toStdString();
    table.random.draws = {0.6}; // floor(0.6 * 4) + 1: YELLOW
    const Stone before = table.turns.currentStone();
    table.pictures.failures["/games/zandrel/" + broken.toStdString()] = "it is not a picture";

    bool thrown = false;
    try {
        if (startGame)
            table.turns.startGame();
        else
            table.turns.nextPlayer();
    } catch (const PictureLoadError &) {
        thrown = true;
    }

    QVERIFY(thrown);
    QCOMPARE(table.current(), PlayerColour::Blue);
    QCOMPARE(table.shared.playerCount(), 4);
    QCOMPARE(table.turns.caption(), "Player:   BLUE");
    QCOMPARE(table.turns.currentStone().colour, PlayerColour::Blue);
    QCOMPARE(table.turns.currentStone().picture, before.picture);
    QCOMPARE(table.board.stoneAt(9)->picture, before.picture);
    QCOMPARE(table.board.stoneAt(40)->picture, before.picture);

    // Once the file is mended, the same button goes on from there.
    table.pictures.failures.clear();
    if (startGame) {
        table.random.draws = {0.6};
        table.turns.startGame();
        QCOMPARE(table.current(), seconds == "00" ? PlayerColour::Red : PlayerColour::Yellow);
        QVERIFY(!table.board.stoneAt(9).has_value());
    } else {
        table.turns.nextPlayer();
        QCOMPARE(table.current(), PlayerColour::Red);
    }
}

QTEST_APPLESS_MAIN(TurnsTest)
#include "tst_turns.moc"

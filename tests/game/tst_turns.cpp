// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "fakes.h"
#include "turns.h"

#include <QTest>

// One board window's game with a scripted clock and draws.
struct Table
{
    // These four are declared before turns because members are built in this order and destroyed
    // in reverse: turns is made from them and must not outlive them. Tests change clock and random
    // after construction and expect turns to see it.
    TurnState shared;
    Board board;
    FixedClock clock;
    ScriptedRandom random;
    Turns turns{board, {shared, clock, random}};

    // Opening the board sets the starting state the tests count from: RED to play and two players.
    Table() { turns.openBoard(); }

    PlayerColour current() const { return playerColour(shared.currentPlayer()); }

    // The two buttons, as the board window plays them once the stone picture is loaded.
    void startGame() { turns.startGame(turns.drawFirstPlayer()); }
    // nextInTurn() chooses and nextPlayer() moves. Keeping them apart is what
    // choosingAPlayerChangesNothingUntilTheMove() checks.
    void getAStone() { turns.nextPlayer(turns.nextInTurn()); }
};

class TurnsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachTurnShowsThePlayersCaptionAndStoneFile_data();
    void eachTurnShowsThePlayersCaptionAndStoneFile();
    void aFreshBoardHasRedToPlay();
    void startingKeepsTheLastOfOneDrawPerClockSecond_data();
    void startingKeepsTheLastOfOneDrawPerClockSecond();
    void choosingAPlayerChangesNothingUntilTheMove();
    void gettingAStoneWrapsAfterTheLastPlayer_data();
    void gettingAStoneWrapsAfterTheLastPlayer();
    void loweringTheCountWhileBlueIsCurrentWrapsToRed();
    void changingTheCountTouchesNothingElse();
    void placingAStoneDoesNotMoveTheTurn();
    void aGameRunsFromItsStartUntilTheBoardOpensAgain();
};

// Round a table of four: what each player's turn shows, and the stone file it is read from.
void TurnsTest::eachTurnShowsThePlayersCaptionAndStoneFile_data()
{
    QTest::addColumn<int>("turns"); // "Get a Stone" pressed so often on a fresh board of four
    QTest::addColumn<PlayerColour>("colour");
    QTest::addColumn<QString>("file"); // beside the program
    QTest::newRow("green") << 1 << PlayerColour::Green << "stone3.bmp";
    QTest::newRow("yellow") << 2 << PlayerColour::Yellow << "stone4.bmp";
    QTest::newRow("blue") << 3 << PlayerColour::Blue << "stone5.bmp";
    // Four presses from RED go through GREEN, YELLOW and BLUE and wrap round. The number in the
    // file name is one more than the player's: RED is player 1 and has stone2.bmp.
    QTest::newRow("red again") << 4 << PlayerColour::Red << "stone2.bmp";
}

void TurnsTest::eachTurnShowsThePlayersCaptionAndStoneFile()
{
    QFETCH(int, turns);
    QFETCH(PlayerColour, colour);
    QFETCH(QString, file);
    Table table;
    table.turns.setPlayerCount(4);
    for (int turn = 0; turn < turns; ++turn)
        table.getAStone();
    QCOMPARE(table.turns.currentStone().colour, colour);
    QCOMPARE(QString::fromLatin1(stoneFileOf(table.turns.currentStone().colour)), file);
}

void TurnsTest::aFreshBoardHasRedToPlay()
{
    // An earlier board window left YELLOW of four to play and a stone on the board.
    Table table;
    table.turns.setPlayerCount(4);
    table.getAStone();
    table.getAStone();
    table.board.placeStone(5, table.turns.currentStone());

    // A second Turns on the same shared state and board stands for the window opened again. What
    // the first one left must be reset by openBoard(), since the new object takes over the old
    // state.
    Turns reopened{table.board, {table.shared, table.clock, table.random}};
    reopened.openBoard();
    QCOMPARE(table.shared.currentPlayer(), 1);
    QCOMPARE(table.shared.playerCount(), 2);
    QVERIFY(!table.board.stoneAt(5).has_value());
    QCOMPARE(reopened.currentStone().colour, PlayerColour::Red);

    // The first "Get a Stone" of a fresh board shows GREEN.
    QCOMPARE(reopened.nextInTurn(), PlayerColour::Green);
    reopened.nextPlayer(reopened.nextInTurn());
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

    // With no seconds no draw is taken. Had the 0.99 been used, floor(0.99 * 4) + 1 would have
    // given player 4.
    QTest::newRow("seconds 00 keep RED") << "10:20:00" << 4 << QList<double>{0.99} << 0 << 1;
    QTest::newRow("seconds 01, r 0.5, 2 players")
            << "10:20:01" << 2 << QList<double>{0.5} << 1 << 2;
    // The first 58 draws would each give player 4; the last gives floor(0.3 * 4) + 1 = 2, so the
    // result shows which draw counted.
    QList<double> fiftyNine(58, 0.99);
    fiftyNine << 0.3;
    QTest::newRow("seconds 59 keep the last") << "23:59:59" << 4 << fiftyNine << 59 << 2;
    // The draws give players 1, 3 and 2 in turn, and the last one stands.
    QTest::newRow("seconds 03 keep the last")
            << "00:00:03" << 3 << QList<double>{0.0, 0.9, 0.4} << 3 << 2;
    // This is the largest double below 1. Even times 3 it rounds to a value just under 3, so the
    // floor stays at count - 1 and the first player does not pass the count.
    const double nearOne = std::nextafter(1.0, 0.0);
    for (int count = 2; count <= 4; ++count) {
        QTest::addRow("r near 0, %d players", count)
                << "08:00:01" << count << QList<double>{1e-12} << 1 << 1;
        QTest::addRow("r near 1, %d players", count)
                << "08:00:01" << count << QList<double>{nearOne} << 1 << count;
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
    table.getAStone();
    // GREEN is current at this point, so in the row without draws player 1 can come only from the
    // start itself.
    table.startGame();

    // The scripted source counts a request even when its list is empty and it hands back 0.0, so a
    // draw too many is noticed here.
    QCOMPARE(table.random.taken, drawsTaken);
    QCOMPARE(int(table.shared.currentPlayer()), first);
    QCOMPARE(table.turns.currentStone().colour, playerColour(first));
}

// The board window loads the chosen player's stone picture between the choice and the
// move; until the move, the game is as it was, so a picture that fails changes nothing.
void TurnsTest::choosingAPlayerChangesNothingUntilTheMove()
{
    Table table;
    table.turns.setPlayerCount(4);
    table.getAStone();
    table.board.placeStone(7, table.turns.currentStone());
    table.clock.time = "12:00:01";
    table.random.draws = {0.6}; // floor(0.6 * 4) + 1: YELLOW

    // Both choices happen to be YELLOW, by the draw and as the one after GREEN. The checks below
    // see that the single draw was used up while player, stone and board stayed as they were.
    QCOMPARE(table.turns.drawFirstPlayer(), PlayerColour::Yellow);
    QCOMPARE(table.turns.nextInTurn(), PlayerColour::Yellow);
    QCOMPARE(table.random.taken, 1);
    QCOMPARE(table.current(), PlayerColour::Green);
    QCOMPARE(table.turns.currentStone().colour, PlayerColour::Green);
    QVERIFY(table.board.stoneAt(7).has_value());

    // The move takes the chosen player as given and clears the board, so the stone on space 7 goes
    // with it.
    table.turns.startGame(PlayerColour::Yellow);
    QCOMPARE(table.current(), PlayerColour::Yellow);
    QCOMPARE(table.turns.currentStone().colour, PlayerColour::Yellow);
    QVERIFY(!table.board.stoneAt(7).has_value());
}

void TurnsTest::gettingAStoneWrapsAfterTheLastPlayer_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("turns");
    // The lists begin with the player after RED, who is to play on a fresh board, and run past at
    // least one wrap.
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
        table.getAStone();
        QCOMPARE(int(table.shared.currentPlayer()), expected);
        QCOMPARE(table.turns.currentStone().colour, playerColour(expected));
    }
}

void TurnsTest::loweringTheCountWhileBlueIsCurrentWrapsToRed()
{
    Table table;
    table.turns.setPlayerCount(4);
    for (int i = 0; i < 3; ++i)
        table.getAStone();
    QCOMPARE(table.current(), PlayerColour::Blue);
    // The current player is now number 4 at a table of two. Lowering the count must leave that
    // turn standing; the next step then goes to 1 and not to 5.
    table.turns.setPlayerCount(2);
    QCOMPARE(table.current(), PlayerColour::Blue);
    QCOMPARE(table.turns.currentStone().colour, PlayerColour::Blue);
    table.getAStone();
    QCOMPARE(table.current(), PlayerColour::Red);
}

void TurnsTest::changingTheCountTouchesNothingElse()
{
    Table table;
    table.getAStone();
    table.board.placeStone(30, table.turns.currentStone());
    // GREEN is player 2, so the turn stays within the count even at the lowest value tried here.
    for (int count : {4, 3, 2}) {
        table.turns.setPlayerCount(count);
        QCOMPARE(table.shared.playerCount(), count);
        QCOMPARE(table.current(), PlayerColour::Green);
        QCOMPARE(table.turns.currentStone().colour, PlayerColour::Green);
        QCOMPARE(table.board.stoneAt(30)->colour, PlayerColour::Green);
    }
}

void TurnsTest::placingAStoneDoesNotMoveTheTurn()
{
    Table table;
    // Placing the stone twice on one space covers both an empty and an occupied one.
    table.board.placeStone(3, table.turns.currentStone());
    table.board.placeStone(3, table.turns.currentStone());
    QCOMPARE(table.current(), PlayerColour::Red);
    QCOMPARE(table.board.stoneAt(3)->colour, PlayerColour::Red);
}

void TurnsTest::aGameRunsFromItsStartUntilTheBoardOpensAgain()
{
    Table table;
    // Neither opening a board, taking a stone nor changing the count starts a game; startGame()
    // does, and the flag then outlasts further turns until openBoard().
    QVERIFY(!table.turns.gameRunning());
    table.getAStone();
    table.turns.setPlayerCount(3);
    QVERIFY(!table.turns.gameRunning());
    table.startGame();
    QVERIFY(table.turns.gameRunning());
    table.getAStone();
    QVERIFY(table.turns.gameRunning());
    table.turns.openBoard();
    QVERIFY(!table.turns.gameRunning());
}

QTEST_APPLESS_MAIN(TurnsTest)
#include "tst_turns.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"

#include "appearance.h"
#include "board_grid.h"
#include "board_window.h"
#include "colours.h"
#include "picture_box.h"
#include "places.h"
#include "twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Drives the playing board through real mouse and key events and reads the outcome back from
// widget texts, pictures, grabbed pixels and the shared turn state. Tests that need a board build
// their own BoardFixture, so stones, scores and turns do not carry over from one to the next. What
// they do share is the application: its appearance is set up once before the first test, and its
// layout direction is put back after each one. Positions are mostly given in twips and converted
// to pixels before they are compared or clicked.
class BoardWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    // Qt Test calls this after each test and each data row, failed ones included. The direction
    // belongs to the whole application, so a right-to-left test would otherwise mirror the boards
    // built after it.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    // Qt Test pairs a function with its rows by name: the one ending in "_data" fills the table,
    // then the test runs once for each row.
    void twipsConvertByEdges_data();
    void twipsConvertByEdges();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void spacesSitInTheirCells();
    void rightToLeftTheBoardMovesAsOnePicture();
    void eachAddStandsUnderItsCounter_data();
    void eachAddStandsUnderItsCounter();
    void controlsShowTheirTexts_data();
    void controlsShowTheirTexts();
    void colours_data();
    void colours();
    void aFreshBoardIsEmptyWithRedToPlay();
    void startGameShowsTheDrawnStoneAndClearsTheBoard();
    void getAStoneShowsTheNextPlayersStone();
    void aClickedSpaceTakesTheCurrentStone();
    void onlyAWholeLeftClickPutsAStoneDown_data();
    void onlyAWholeLeftClickPutsAStoneDown();
    void spacesDrawTheirPictureUnscaledAndClipped();
    void optionsSetTheCountFromAnywhereInTheirRectangle_data();
    void optionsSetTheCountFromAnywhereInTheirRectangle();
    void addButtonsOverTheScoreFrameTakeTheClick_data();
    void addButtonsOverTheScoreFrameTakeTheClick();
    void resetScoresSetsAllToZero();
    void clicksOnTheTitleOrALineChangeNothing_data();
    void clicksOnTheTitleOrALineChangeNothing();
    void tabOrderRunsFromTheSpacesToTheOptions();
    void aStoneFileThatCannotBeLoadedIsReported();
    void stoneFilesDifferInShapeAsWellAsColour();
};

// 15 twips to a pixel; edges are rounded, so a width follows from where its edges land.
void BoardWindowTest::twipsConvertByEdges_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    // 3360 / 15 = 224, 1800 / 15 = 120 and 495 / 15 = 33, so here nothing needs rounding.
    QTest::newRow("a space") << QRect(3360, 1800, 495, 495) << QRect(224, 120, 33, 33);
    // The right edge is 4245 + 1467 = 5712 twips, or 380.8 pixels, which rounds to 381; less the
    // left edge at 283 that gives a width of 98.
    QTest::newRow("edges between pixels")
            << QRect(4245, 2880, 1467, 345) << QRect(283, 192, 98, 23);
    QTest::newRow("left of the window") << QRect(-1200, 720, 11895, 375) << QRect(-80, 48, 793, 25);
    // The left edge is the right edge of the row before, so it rounds to the same 381 and leaves
    // no gap. The right edge, 5812 twips or 387.47 pixels, rounds to 387. The width is therefore
    // 6, though 100 / 15 = 6.67 rounded by itself would be 7.
    QTest::newRow("touching the one before")
            << QRect(4245 + 1467, 2880, 100, 345) << QRect(381, 192, 6, 23);
}

void BoardWindowTest::twipsConvertByEdges()
{
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
}

// Every control at its row of the board's table; the spaces where the grid puts their cells.
void BoardWindowTest::controlsSitAtTheirPlaces_data()
{
    addPlaceRows(BoardWindow::ControlPlaces);
}

void BoardWindowTest::controlsSitAtTheirPlaces()
{
    BoardFixture fixture;
    verifyPlace(&fixture.board, BoardWindow::ControlPlaces);
}

// Cells are 480 twips or 32 pixels apart while a space is 33 pixels wide. Space 12 begins at x =
// 352 and its last column is 384, as QRect::right() is left + width - 1; space 13 begins at 384
// too.
void BoardWindowTest::spacesSitInTheirCells()
{
    BoardFixture fixture;
    for (int index = 0; index < SpaceCount; ++index)
        QCOMPARE(fixture.space(index)->geometry(), BoardGrid::placeOf(cellOf(index)));
    // Neighbours overlap by a pixel, so their borders coincide.
    QCOMPARE(fixture.space(13)->x(), fixture.space(12)->geometry().right());
}

// Mirrored, the spaces and the outline keep their pattern: the picture they make moves to
// the other side as a whole.
void BoardWindowTest::rightToLeftTheBoardMovesAsOnePicture()
{
    BoardFixture fixture;
    // Places and drawings are recorded while the board still reads left to right; taken after the
    // switch they would only be compared with themselves.
    const QRect outline = fixture.at("Line1")->geometry();
    const QImage drawn = fixture.at("Line1")->grab().toImage();
    const QImage stone = fixture.at("Picture2")->grab().toImage();
    // Each space's offset from the outline's corner, which is what must survive the mirroring.
    std::array<QPoint, SpaceCount> inOutline;
    for (int index = 0; index < SpaceCount; ++index)
        inOutline[index] = fixture.space(index)->pos() - outline.topLeft();

    // The window turns with the application.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(fixture.board.layoutDirection(), Qt::RightToLeft);
    const int width = fixture.board.width();
    const QRect mirrored = fixture.at("Line1")->geometry();
    // The gap that was on the left is now on the right: in a window 100 wide, a control at x = 10
    // and 30 wide would move to 100 - 10 - 30 = 60. Heights and rows stay.
    QCOMPARE(mirrored,
             QRect(width - outline.x() - outline.width(), outline.y(), outline.width(),
                   outline.height()));
    // Had the spaces been mirrored one by one, the order within a row would be reversed and these
    // offsets would differ.
    for (int index = 0; index < SpaceCount; ++index)
        QCOMPARE(fixture.space(index)->pos() - mirrored.topLeft(), inOutline[index]);
    // What the outline and the stone draw is not mirrored either.
    QCOMPARE(fixture.at("Line1")->grab().toImage(), drawn);
    QCOMPARE(fixture.at("Picture2")->grab().toImage(), stone);
}

void BoardWindowTest::eachAddStandsUnderItsCounter_data()
{
    addDirectionRows();
}

// The score pad is mirrored as controls: right to left, red's column is the rightmost, and
// each "Add" stays under its own counter.
void BoardWindowTest::eachAddStandsUnderItsCounter()
{
    QFETCH(Qt::LayoutDirection, direction);
    // Set before the fixture is made, so the board is built in this direction; the test of the
    // mirrored picture turns a board that already exists.
    QGuiApplication::setLayoutDirection(direction);
    BoardFixture fixture;
    // The counters lie inside the score frame and the buttons beside it on the board, so their
    // geometry() values count from different corners. Mapping both to the board makes them
    // comparable.
    const auto onBoard = [&](const char *name) {
        QWidget *control = fixture.at(name);
        return QRect(control->mapTo(&fixture.board, QPoint(0, 0)), control->size());
    };
    const std::array<std::pair<const char *, const char *>, 4> columns{{{"Command4", "Label3"},
                                                                        {"Command5", "Label4"},
                                                                        {"Command6", "Label5"},
                                                                        {"Command7", "Label6"}}};
    // Starts beyond any real position, on the side the first column comes from, so that the
    // comparison for the first column holds.
    int previous = direction == Qt::RightToLeft ? INT_MAX : INT_MIN;
    for (const auto &[add, counter] : columns) {
        const QRect button = onBoard(add);
        const QRect digits = onBoard(counter);
        QVERIFY2(digits.left() <= button.center().x() && button.center().x() <= digits.right(), add);
        // bottom() is the last row inside the counter, so + 1 lets the button begin directly
        // beneath it but leaves no room for a gap: with digits in rows 100 to 119, the button's
        // top may be 120 at most.
        QVERIFY(button.top() <= digits.bottom() + 1);
        // Red to blue in the direction the window reads.
        QVERIFY(direction == Qt::RightToLeft ? button.x() < previous : button.x() > previous);
        previous = button.x();
    }
}

void BoardWindowTest::controlsShowTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << "Label1"
                             << "Player:   RED";
    QTest::newRow("title") << "Label8"
                           << "Zandrel";
    // The runs of blanks set the four names over their columns and are compared exactly.
    QTest::newRow("heading") << "Label2"
                             << "Red        Green          Yellow        Blue";
    QTest::newRow("Start Game") << "Command1"
                                << "Start Game";
    QTest::newRow("Get a Stone") << "Command2"
                                 << "Get a Stone";
    QTest::newRow("Add") << "Command6"
                         << "Add";
    QTest::newRow("Reset Scores") << "Command8"
                                  << "Reset Scores";
    QTest::newRow("option 2") << "Option1"
                              << "2";
    QTest::newRow("option 4") << "Option3"
                              << "4";
    QTest::newRow("players frame") << "Frame1"
                                   << "No. Players";
    // The blank at the end is part of the title.
    QTest::newRow("score frame") << "Frame2"
                                 << "Score ";
    QTest::newRow("stone frame") << "Frame3"
                                 << "Stone Color";
}

void BoardWindowTest::controlsShowTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    BoardFixture fixture;
    QWidget *widget = fixture.at(name);
    // Stays empty if the control is none of the three kinds below. No row expects an empty text,
    // so an unforeseen kind of control fails the comparison. QAbstractButton takes in push buttons
    // and radio buttons alike.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, text);
    QCOMPARE(fixture.board.windowTitle(), "Playing Board");
}

// Colours read from what the window draws: the middle of spaces, frames and counters.
void BoardWindowTest::colours_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QColor>("colour");
    const QColor black(Colours::Black);
    QTest::newRow("form") << QPoint(200, 6000) << QColor(Colours::BoardBackground);
    QTest::newRow("hole beside the title")
            << QPoint(5400, 5000) << QColor(Colours::BoardBackground);
    // Fifth column, first row: 480 twips for each cell passed, then 240 more to land near the
    // middle, clear of the border.
    QTest::newRow("space 12") << QPoint(3360 + 4 * 480 + 240, 1800 + 240) << black;
    QTest::newRow("space 38") << QPoint(3360 + 10 * 480 + 240, 1800 + 6 * 480 + 240) << black;
    // Turns a point inside nested controls into one on the board by adding the place of each
    // control named. Label3's row counts from Frame2's corner, so both must be listed; a control
    // left out would shift the point by its offset.
    const auto in = [](std::initializer_list<const char *> controls, int x, int y) {
        QPoint point(x, y);
        for (const char *control : controls) {
            const ControlPlace &row = Places::of(BoardWindow::ControlPlaces, control);
            point += QPoint(row.x, row.y);
        }
        return point;
    };
    QTest::newRow("players frame") << in({"Frame1"}, 900, 1500) << QColor(Colours::PlayersFrame);
    QTest::newRow("option 3") << in({"Frame1", "Option2"}, 700, 200)
                              << QColor(Colours::PlayersFrame);
    QTest::newRow("score frame") << in({"Frame2"}, 3300, 2400) << QColor(Colours::ScoreFrame);
    // Far enough from the digit to hit the label's background, which must show the frame's colour.
    QTest::newRow("beside a counter's digit")
            << in({"Frame2", "Label3"}, 60, 400) << QColor(Colours::ScoreFrame);
    QTest::newRow("stone frame") << in({"Frame3"}, 150, 1200) << QColor(Colours::StoneFrame);
    // The first 30 twips are the two-pixel border; 14 * 15 and 15 * 15 then lead to the picture's
    // pixel (14, 15), the same one the fresh board's test reads from the image itself.
    QTest::newRow("the red stone's middle")
            << in({"Picture2"}, 30 + 14 * 15, 30 + 15 * 15) << QColor(255, 0, 0);
}

void BoardWindowTest::colours()
{
    QFETCH(QPoint, twips);
    QFETCH(QColor, colour);
    BoardFixture fixture;
    QCOMPARE(colourAt(&fixture.board, Twips::point(twips.x(), twips.y())), colour);
}

void BoardWindowTest::aFreshBoardIsEmptyWithRedToPlay()
{
    BoardFixture fixture;
    for (int index = 0; index < SpaceCount; ++index) {
        // A null picture is what marks a space as empty, here and in the other tests.
        QVERIFY(fixture.space(index)->picture().isNull());
        QCOMPARE(fixture.space(index)->background(), Colours::Black);
    }
    QCOMPARE(fixture.caption(), "Player:   RED");
    QVERIFY(fixture.at<QRadioButton>("Option1")->isChecked());
    for (const char *counter : {"Label3", "Label4", "Label5", "Label6"})
        QCOMPARE(fixture.counter(counter), "0");
    const QImage stone = fixture.at<PictureBox>("Picture2")->picture();
    QCOMPARE(stone.size(), QSize(32, 32));
    QCOMPARE(QColor(stone.pixel(14, 15)), QColor(255, 0, 0));
    QCOMPARE(fixture.shared.currentPlayer(), 1);
    QCOMPARE(fixture.shared.playerCount(), 2);
}

void BoardWindowTest::startGameShowsTheDrawnStoneAndClearsTheBoard()
{
    BoardFixture fixture;
    // A stone, a win and a third setting are put in place first, so that the new game has
    // something to clear and something to keep.
    fixture.clickSpace(20);
    fixture.press("Command4");
    fixture.press("Option3"); // 4 players
    // The seconds decide how many numbers are drawn: 02 takes two. Had the first draw counted,
    // floor(0.1 * 4) + 1 = 1 would have given RED.
    fixture.clock.time = "21:07:02";
    fixture.random.draws = {0.1, 0.8}; // the last draw picks player floor(0.8 * 4) + 1 = 4
    fixture.press("Command1");
    QCOMPARE(fixture.random.taken, 2);
    QCOMPARE(fixture.caption(), "Player:   BLUE");
    QCOMPARE(fixture.at<PictureBox>("Picture2")->picture(), fixture.stoneFile(4));
    QVERIFY(fixture.space(20)->picture().isNull());
    // The win counted before the start is still there: a new game clears the stones, not the
    // scores.
    QCOMPARE(fixture.counter("Label3"), "1");
}

void BoardWindowTest::getAStoneShowsTheNextPlayersStone()
{
    BoardFixture fixture;
    fixture.press("Command2");
    QCOMPARE(fixture.caption(), "Player:   GREEN");
    QCOMPARE(fixture.at<PictureBox>("Picture2")->picture(), fixture.stoneFile(2));
    // With two players the turn after GREEN wraps round to RED.
    fixture.press("Command2");
    QCOMPARE(fixture.caption(), "Player:   RED");
    QCOMPARE(fixture.at<PictureBox>("Picture2")->picture(), fixture.stoneFile(1));
}

void BoardWindowTest::aClickedSpaceTakesTheCurrentStone()
{
    BoardFixture fixture;
    fixture.clickSpace(5);
    // Taken before any turn has passed, so this is the picture the board opens with, not one shown
    // by "Get a Stone".
    const QImage storedRed = fixture.at<PictureBox>("Picture2")->picture();
    QCOMPARE(fixture.space(5)->picture(), storedRed);
    fixture.press("Command2");
    fixture.clickSpace(5); // a stone of another colour replaces it
    QCOMPARE(fixture.space(5)->picture(), fixture.stoneFile(2));
    // Putting a stone down does not pass the turn; that takes "Get a Stone" or a new game.
    QCOMPARE(fixture.caption(), "Player:   GREEN");
    QCOMPARE(fixture.shared.currentPlayer(), 2);
}

// A click is a left press and its release, both on the space; anything else puts nothing down.
void BoardWindowTest::onlyAWholeLeftClickPutsAStoneDown_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release"); // where, in the space
    QTest::addColumn<bool>("placed");
    QTest::newRow("left, released on the space") << int(Qt::LeftButton) << QPoint(16, 16) << true;
    // The space covers x = 0 to 32, so 60 lies well to its right.
    QTest::newRow("left, released off it") << int(Qt::LeftButton) << QPoint(60, 16) << false;
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(16, 16) << false;
}

void BoardWindowTest::onlyAWholeLeftClickPutsAStoneDown()
{
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(bool, placed);
    BoardFixture fixture;
    PictureBox *space = fixture.space(5);
    QTest::mousePress(space, Qt::MouseButton(button), {}, QPoint(16, 16));
    // The release goes to the widget that was pressed even when its point lies outside, as happens
    // when a pressed widget holds the mouse. The space has to check the position itself.
    QTest::mouseRelease(space, Qt::MouseButton(button), {}, release);
    QCOMPARE(!space->picture().isNull(), placed);
}

void BoardWindowTest::spacesDrawTheirPictureUnscaledAndClipped()
{
    BoardFixture fixture;
    PictureBox *space = fixture.space(12);
    fixture.clickSpace(12);
    // 33 pixels less a border of 2 on each side leave 29 for the picture, which is 32 wide; the
    // last three columns and rows are cut off.
    QCOMPARE(space->size(), QSize(33, 33));
    const QImage shown = space->grab().toImage();
    const QImage stone = space->picture();
    // Inside the two-pixel border, picture pixel (x, y) lands at (x + 2, y + 2): 29 of its
    // 32 columns and rows show.
    for (int y = 0; y < 29; ++y) {
        for (int x = 0; x < 29; ++x)
            QCOMPARE(QColor(shown.pixel(x + 2, y + 2)), QColor(stone.pixel(x, y)));
    }
    // The sunken border: dark above and left, light below and right.
    QVERIFY(qGray(shown.pixel(0, 16)) < qGray(shown.pixel(32, 16)));
    QVERIFY(qGray(shown.pixel(16, 1)) < qGray(shown.pixel(16, 31)));
}

void BoardWindowTest::optionsSetTheCountFromAnywhereInTheirRectangle_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("count");
    QTest::newRow("3 at its right end") << "Option2" << 3;
    QTest::newRow("4 at its right end") << "Option3" << 4;
}

void BoardWindowTest::optionsSetTheCountFromAnywhereInTheirRectangle()
{
    QFETCH(QString, option);
    QFETCH(int, count);
    BoardFixture fixture;
    // Passes the turn to GREEN first, so that the caption below can show that changing the count
    // leaves the turn alone.
    fixture.press("Command2");
    auto *button = fixture.at<QRadioButton>(option);
    // Far right of the part the frame shows, well clear of the circle and the digit.
    const QPoint inFrame(fixture.at("Frame1")->width() - 4, button->height() / 2);
    // The x was chosen in the frame's coordinates, so the option's own x is taken off before
    // mapping to the board; the y is the option's already. In a frame 100 wide with the option at
    // 20, the click lands at 96 - 20 = 76 within the option.
    fixture.clickAt(button->mapTo(&fixture.board, QPoint(inFrame.x() - button->x(), inFrame.y())));
    QVERIFY(button->isChecked());
    QCOMPARE(fixture.shared.playerCount(), count);
    QCOMPARE(fixture.caption(), "Player:   GREEN");
    // Going back to two players shows that the count follows the choice downwards as well.
    fixture.press("Option1");
    QCOMPARE(fixture.shared.playerCount(), 2);
}

void BoardWindowTest::addButtonsOverTheScoreFrameTakeTheClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("counter");
    QTest::newRow("red") << "Command4"
                         << "Label3";
    QTest::newRow("green") << "Command5"
                           << "Label4";
    QTest::newRow("yellow") << "Command6"
                            << "Label5";
    QTest::newRow("blue") << "Command7"
                          << "Label6";
}

void BoardWindowTest::addButtonsOverTheScoreFrameTakeTheClick()
{
    QFETCH(QString, button);
    QFETCH(QString, counter);
    BoardFixture fixture;
    // The point lies inside both the score frame and the button; the button is on top.
    const QRect add = fixture.at(button)->geometry();
    const QPoint point(add.center().x(), add.top() + 3);
    // Without this overlap the clicks would say nothing about which of the two controls lies on
    // top.
    QVERIFY(fixture.at("Frame2")->geometry().contains(point));
    // Ten clicks take the counter past one digit, and a click that was lost or counted twice would
    // show in the total.
    for (int i = 0; i < 10; ++i)
        fixture.clickAt(point);
    const QStringList counters{"Label3", "Label4", "Label5", "Label6"};
    for (const QString &name : counters)
        QCOMPARE(fixture.counter(qPrintable(name)), name == counter ? "10" : "0");
}

void BoardWindowTest::resetScoresSetsAllToZero()
{
    BoardFixture fixture;
    // Leaves the counters at 1, 2, 0 and 1, so the reset meets different values, one of them
    // already zero.
    for (const char *add : {"Command4", "Command5", "Command5", "Command7"})
        fixture.press(add);
    fixture.press("Command8");
    for (const char *counter : {"Label3", "Label4", "Label5", "Label6"})
        QCOMPARE(fixture.counter(counter), "0");
}

void BoardWindowTest::clicksOnTheTitleOrALineChangeNothing_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::newRow("title") << QPoint(6000, 4380);
    QTest::newRow("top edge") << QPoint(6000, 1560);
    QTest::newRow("left edge") << QPoint(3120, 4400);
    QTest::newRow("lower left diagonal") << QPoint(4140, 6180);
}

void BoardWindowTest::clicksOnTheTitleOrALineChangeNothing()
{
    QFETCH(QPoint, twips);
    BoardFixture fixture;
    // Moves the game away from its opening state, so a click that wrongly reset it would show too.
    fixture.press("Command2");
    // Grabbed after the turn has passed and before the click, so the click is the one thing that
    // can make the two images differ.
    const QImage before = fixture.board.grab().toImage();
    fixture.clickAt(Twips::point(twips.x(), twips.y()));
    QCOMPARE(fixture.board.grab().toImage(), before);
    QCOMPARE(fixture.caption(), "Player:   GREEN");
    for (int index = 0; index < SpaceCount; ++index)
        QVERIFY(fixture.space(index)->picture().isNull());
}

void BoardWindowTest::tabOrderRunsFromTheSpacesToTheOptions()
{
    BoardFixture fixture;
    // Keyboard focus needs an active window, and activation may arrive only with later events;
    // hence the next line waits for it instead of checking once.
    QApplication::setActiveWindow(&fixture.board);
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(0));
    QStringList expected;
    for (int index = 1; index < SpaceCount; ++index)
        expected << QStringLiteral("Picture1(%1)").arg(index);
    // Of the three options only Option1 is listed: it is the checked one, and Tab enters a group
    // of exclusive radio buttons there. The last entry proves that the chain closes on the space
    // it began with.
    expected << "Command1"
             << "Command2"
             << "Picture2"
             << "Command4"
             << "Command5"
             << "Command6"
             << "Command7"
             << "Command8"
             << "Option1"
             << "Picture1(0)";
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so each step starts from
        // where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void BoardWindowTest::aStoneFileThatCannotBeLoadedIsReported()
{
    BoardFixture fixture;
    // GREEN is player 2, and a player's file is numbered one higher than the player.
    const std::string green = ZANDREL_DATA_DIR "/stone3.bmp";
    // Set before the button is pressed, as that press is what asks for GREEN's picture.
    fixture.pictures.failures["stone3.bmp"] = "the file does not exist";
    fixture.press("Command2");
    QCOMPARE(fixture.failures.size(), 1);
    QVERIFY(fixture.failures[0].contains(QString::fromStdString(green)));
    QVERIFY(fixture.failures[0].contains("the file does not exist"));
}

// Players who cannot tell red from green tell the stones apart by their marks; each stays a
// disc of its colour with the stored stone's outline, on white.
void BoardWindowTest::stoneFilesDifferInShapeAsWellAsColour()
{
    const QImage plain(QStringLiteral(":/board/red_stone.bmp"));
    QCOMPARE(plain.size(), QSize(32, 32));
    // In the order of the players, RED to BLUE; entry n belongs to the file numbered n + 2, so
    // stone2.bmp is red and stone5.bmp blue.
    const std::array<QColor, 4> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0),
                                        QColor(0, 0, 255)};
    std::vector<QImage> shapes;
    for (int n = 0; n < 4; ++n) {
        const QImage stone(QStringLiteral(ZANDREL_DATA_DIR "/stone%1.bmp").arg(n + 2));
        QCOMPARE(stone.size(), QSize(32, 32));
        QCOMPARE(stone.depth(), 32); // read from a 24-bit file
        // One bit for each pixel. A new QImage's pixels are uninitialised, so the loops below must
        // set all of them before shapes can be compared.
        QImage shape(32, 32, QImage::Format_Mono);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool outline = QColor(plain.pixel(x, y)) == Qt::black;
                const bool outside = QColor(plain.pixel(x, y)) == Qt::white;
                // Outline and surroundings must match the stored stone exactly. Pixels inside the
                // disc are left free, since the marks are there.
                if (outline || outside)
                    QCOMPARE(QColor(stone.pixel(x, y)), QColor(plain.pixel(x, y)));
                // Recording "own colour or not" takes the colour itself out of the shape. Two
                // discs with the same mark, or with none, would give equal shapes whatever their
                // colours.
                shape.setPixel(x, y, QColor(stone.pixel(x, y)) == colours[std::size_t(n)] ? 1 : 0);
            }
        }
        // A point left of the middle that must keep the full colour, so a mark may not cover it.
        QCOMPARE(QColor(stone.pixel(8, 16)), colours[std::size_t(n)]);
        // Each shape meets those before it: 0 + 1 + 2 + 3 = 6 comparisons, which is every pair of
        // the four stones.
        for (const QImage &other : shapes)
            QVERIFY(shape != other);
        shapes.push_back(shape);
    }
}

// Widgets need a QApplication, which this main creates before the tests run. The .moc include is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(BoardWindowTest)
#include "tst_board_window.moc"

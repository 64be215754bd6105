// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"

#include "appearance.h"
#include "board_window.h"
#include "colours.h"
#include "picture_box.h"
#include "project_version.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>

// Drives the main window as a user would, through menu items and clicks, and checks which child
// windows are open, what the menu bar and caption show, and when the run ends. The tests build
// their own FrameFixture, which holds the frame, the shared game state, the picture source and a
// platform that records messages and ends. A test loads the frame first, which opens the welcome
// screen, and then chooses items from the menu bar. The bar follows the active child, so the same
// "Exit" closes the directions, closes the board or ends the run, depending on what was chosen
// before.
class FrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once, before the first test, so the appearance is set before
    // any frame is built.
    void initTestCase() { setUpAppearance(); }
    void loadingOpensTheWelcomeScreen();
    void theMenuBarFollowsTheActiveChild();
    void startWhileTheBoardIsOpenChangesNothing();
    void exitThenStartGivesAFreshBoard();
    void childrenCannotBeClosedButThroughTheirOwnMenu();
    void exitEndsTheRunAtOnce();
    void aMissingStoneFileIsReportedAndTheRunGoesOn();
    void theFrameScrollsWhenTheBoardDoesNotFit();
    void theCaptionNamesTheMaximisedActiveChild();
    void theMenuBarStaysWhileAnotherProgramIsActive();
    void everyWindowTheMenusOpenIsAmongTheTestedWindows();
};

void FrameTest::loadingOpensTheWelcomeScreen()
{
    FrameFixture fixture;
    // While no window is active there is no focus widget, and the focus checks below would pass on
    // null without testing anything.
    QVERIFY(fixture.loadActive());
    ChildWindow *welcome = fixture.frame.child<WelcomeScreen>();
    QVERIFY(welcome);
    QCOMPARE(welcome->windowTitle(), "Welcome");
    // The child sits inside a QMdiSubWindow, its parent widget, and it is that holder which is
    // maximised.
    QVERIFY(welcome->parentWidget()->isMaximized());
    // The compiler joins the two neighbouring literals, so ZANDREL_VERSION has to be a quoted
    // string and not a bare number.
    QCOMPARE(control<QLabel>(welcome, "Label5")->text(), "Version " ZANDREL_VERSION);
    QCOMPARE(control<QLabel>(welcome, "Label3")->text(), "Zandrel");
    QCOMPARE(colourAt(welcome, {5, 5}), QColor(Colours::WelcomeBackground));
    // Neither a click nor Tab gives it the focus.
    QTest::mouseClick(welcome, Qt::LeftButton, {}, {5, 5});
    QTest::keyClick(&fixture.frame, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != welcome
            && !welcome->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(fixture.menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    QVERIFY(fixture.frame.windowTitle().startsWith("Zandrel"));
}

void FrameTest::theMenuBarFollowsTheActiveChild()
{
    FrameFixture fixture;
    fixture.frame.load();
    const QStringList boardMenu{"Directions", "Exit"};

    // With the welcome screen active the bar shows the frame's own four items; the board puts its
    // two in their place.
    fixture.choose("Start");
    QCOMPARE(fixture.activeTitle(), "Playing Board");
    QCOMPARE(fixture.menuBarTexts(), boardMenu);

    fixture.choose("Directions");
    QCOMPARE(fixture.activeTitle(), "Help - Directions");
    QCOMPARE(fixture.menuBarTexts(), QStringList{"Exit"});
    QVERIFY(fixture.frame.child<DirectionsScreen>()->parentWidget()->isMaximized());

    fixture.choose("Exit"); // the directions' own
    QVERIFY(!fixture.frame.child<DirectionsScreen>());
    // The closed child must be out of child() at once, but the next one may become active only
    // after the event loop has run, so its title is polled.
    QTRY_COMPARE(fixture.activeTitle(), "Playing Board");
    QCOMPARE(fixture.menuBarTexts(), boardMenu);

    fixture.choose("Exit"); // the board's own
    QVERIFY(!fixture.frame.child<BoardWindow>());
    QTRY_COMPARE(fixture.activeTitle(), "Welcome");
    QVERIFY(fixture.showsOwnMenu());
    // Both "Exit" items chosen here belonged to children, so no end of the run may be on record.
    QVERIFY(fixture.platform.ends.isEmpty());
}

void FrameTest::startWhileTheBoardIsOpenChangesNothing()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.choose("Start");
    auto *board = fixture.frame.child<BoardWindow>();
    QVERIFY(board);
    // These clicks move the board away from its opening state: square 7 holds a picture, Label4
    // reads 1 and it is GREEN's turn. A board built anew would show no picture and RED, and so be
    // noticed.
    QTest::mouseClick(control<PictureBox>(board, "Picture1(7)"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(board, "Command5"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(board, "Command2"), Qt::LeftButton);
    // Called directly, because the active board's menu has just "Directions" and "Exit" and offers
    // no "Start".
    fixture.frame.openBoard();
    QCOMPARE(fixture.frame.child<BoardWindow>(), board);
    QVERIFY(!control<PictureBox>(board, "Picture1(7)")->picture().isNull());
    QCOMPARE(control<QLabel>(board, "Label4")->text(), "1");
    QCOMPARE(control<QLabel>(board, "Label1")->text(), "Player:   GREEN");
}

void FrameTest::exitThenStartGivesAFreshBoard()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.choose("Start");
    QWidget *board = fixture.frame.child<BoardWindow>();
    // Option3 differs from the opening choice, so Option1 and the two players checked below show
    // that the choice was not carried over.
    QTest::mouseClick(control<QRadioButton>(board, "Option3"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(board, "Command2"), Qt::LeftButton);
    QTest::mouseClick(control<PictureBox>(board, "Picture1(40)"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(board, "Command7"), Qt::LeftButton);
    fixture.choose("Exit");
    fixture.choose("Start");

    QWidget *fresh = fixture.frame.child<BoardWindow>();
    QVERIFY(fresh && fresh != board);
    QVERIFY(control<PictureBox>(fresh, "Picture1(40)")->picture().isNull());
    QCOMPARE(control<QLabel>(fresh, "Label6")->text(), "0");
    QCOMPARE(control<QLabel>(fresh, "Label1")->text(), "Player:   RED");
    QVERIFY(control<QRadioButton>(fresh, "Option1")->isChecked());
    // The shared state belongs to the fixture and outlives both boards. New widgets alone would
    // not reset it, so opening a board has to put back two players and player 1.
    QCOMPARE(fixture.shared.playerCount(), 2);
    QCOMPARE(fixture.shared.currentPlayer(), 1);
}

void FrameTest::childrenCannotBeClosedButThroughTheirOwnMenu()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.choose("Start");
    // Going by meta-object lets one loop cover both window types. The welcome screen stays open
    // behind the board, so both can be looked up at this point.
    for (const QMetaObject *windowClass :
         {&WelcomeScreen::staticMetaObject, &BoardWindow::staticMetaObject}) {
        QMdiSubWindow *holder = fixture.holderOf(*windowClass);
        // close() returns false when the window refuses the close event. The checks after it make
        // sure that the title bar offers no system menu, close button or minimise button either.
        QVERIFY(!holder->close());
        QVERIFY(!holder->systemMenu());
        QVERIFY(!(holder->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(holder->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(fixture.frame.childOf(*windowClass));
    }
}

void FrameTest::exitEndsTheRunAtOnce()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.choose("Start");
    fixture.choose("Exit"); // closes the board
    fixture.choose("Exit"); // the frame's
    // QList<int>{0} is a list holding one exit code, 0, and not a list of no length. A second end,
    // or one caused by closing the board, would make it longer.
    QCOMPARE(fixture.platform.ends, QList<int>{0});
}

// The board is left as it was (tst_stone_files, beside the board's tests); the frame only tells the
// user.
void FrameTest::aMissingStoneFileIsReportedAndTheRunGoesOn()
{
    FrameFixture fixture;
    const std::string green = ZANDREL_DATA_DIR "/stone3.bmp";
    // The failure is keyed by the bare file name, while the message expected below carries the
    // full path. It is set before the frame loads, so it is in place whenever the picture is first
    // asked for.
    fixture.pictures.failures["stone3.bmp"] = "the file does not exist";
    fixture.frame.load();
    fixture.choose("Start");
    QTest::mouseClick(control<QPushButton>(fixture.frame.child<BoardWindow>(), "Command2"),
                      Qt::LeftButton);
    // The whole list is compared, so the failure must be reported exactly once and nothing else
    // may be reported with it.
    QCOMPARE(fixture.platform.messages,
             QStringList{QStringLiteral(
                                 "Cannot load the stone picture \"%1\": the file does not exist.")
                                 .arg(QString::fromStdString(green))});
    QCOMPARE(fixture.platform.ends, QList<int>{});
    QVERIFY(fixture.frame.child<BoardWindow>());
}

void FrameTest::theFrameScrollsWhenTheBoardDoesNotFit()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.choose("Start");
    // A maximised frame would not reliably keep the size asked for, so it goes back to its normal
    // state first.
    fixture.frame.showNormal();
    fixture.frame.resize(500, 400);
    QScrollBar *across = fixture.frame.workspace()->horizontalScrollBar();
    QScrollBar *down = fixture.frame.workspace()->verticalScrollBar();
    // The scroll bars appear once the layout has caught up with the new size, which takes a turn
    // of the event loop.
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    // The board's far corner is within reach.
    const QSize shown = fixture.frame.workspace()->viewport()->size();
    // The minimum size is what the board cannot shrink below, whatever size its holder has at the
    // moment.
    const QSize board = fixture.frame.child<BoardWindow>()->minimumSize();
    // The last column is reachable when the bar can move by the board's width less the visible
    // width. A board 700 wide seen through 480, say, needs a maximum of at least 220.
    QTRY_VERIFY(across->maximum() >= board.width() - shown.width());
    QVERIFY(down->maximum() >= board.height() - shown.height());
}

// The caption follows the active child also when the one closed is destroyed only later,
// and could put its own name back then.
void FrameTest::theCaptionNamesTheMaximisedActiveChild()
{
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    // A maximised child's title stands in brackets after the frame's own name. A title with a dash
    // of its own, as for the directions below, goes in whole.
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel - [Welcome]");
    fixture.choose("Start");
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel - [Playing Board]");
    fixture.choose("Directions");
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel - [Help - Directions]");
    fixture.choose("Exit");
    // A fixed wait, not a polled comparison: polling would succeed at the first look and miss a
    // caption that is overwritten when the closed child is destroyed.
    QTest::qWait(50);
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel - [Playing Board]");
    // Opened directly, since the board is active and its menu has no "About". The caption then
    // falls back to the bare name.
    fixture.frame.openAboutBox();
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel");
    // OK puts back the welcome screen the box replaced.
    QTest::mouseClick(fixture.frame.child<AboutBox>()->findChild<QPushButton *>("cmdOK"),
                      Qt::LeftButton);
    // The about box has just been closed, so the caption again gets time to be spoilt before it is
    // checked.
    QTest::qWait(50);
    QCOMPARE(fixture.frame.windowTitle(), "Zandrel - [Welcome]");
}

// Another program activated takes the focus from every window of this one; the menu bar
// keeps the items of the child that stays current.
void FrameTest::theMenuBarStaysWhileAnotherProgramIsActive()
{
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.choose("Start");
    const QStringList boardMenu = fixture.menuBarTexts();
    // Proves that the list kept for comparison is the board's and not the frame's; otherwise the
    // checks below could hold for the wrong menu.
    QCOMPARE(boardMenu.size(), fixture.frame.child<BoardWindow>()->menuActions().size());

    // No other program takes over during a test, so its effects are made by hand: no active
    // window, and then the event the application would receive. sendEvent() delivers at once, so
    // the bar can be compared on the next line.
    QApplication::setActiveWindow(nullptr);
    QEvent deactivated(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivated);
    QCOMPARE(fixture.menuBarTexts(), boardMenu);

    fixture.frame.activateWindow();
    // The way back follows the same order, the window first and then the application's event, and
    // must leave both the menu and the active child unchanged.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.frame));
    QEvent activated(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activated);
    QCOMPARE(fixture.menuBarTexts(), boardMenu);
    QCOMPARE(fixture.activeTitle(), "Playing Board");
}

// The window tests go through everyWindow() (its texts fit in every language, its controls
// have names and stand at their places): a window that some path through the menus opens,
// but which is missing there, is named here. Each path starts from a fresh frame; an "Exit"
// only leads back.
void FrameTest::everyWindowTheMenusOpenIsAmongTheTestedWindows()
{
    QSet<QString> tested;
    for (const auto &[name, make] : everyWindow()) {
        FakeInfoPlatform platform;
        // metaObject() is virtual, so this names the class of the window really made, whatever
        // type make() returns.
        tested << QString::fromLatin1(make(platform)->metaObject()->className());
    }
    QSet<QString> opened;
    // The inner braces are one path with no items, which stands for the frame just loaded. Without
    // it the loop would have nothing to start from.
    QList<QStringList> paths{{}};
    while (!paths.isEmpty()) {
        // Taking from the front and adding at the back follows short paths before longer ones.
        const QStringList path = paths.takeFirst();
        FrameFixture fixture;
        fixture.frame.load();
        for (const QString &item : path) {
            // The bar changes with the active child, so each item is looked up afresh, by object
            // name and not by the text shown.
            QAction *action = nullptr;
            for (QAction *shown : fixture.frame.menuBar()->actions()) {
                if (shown->objectName() == item)
                    action = shown;
            }
            // Each item was seen in the bar at the end of the path before it. If it is not there
            // now, replaying the same steps led somewhere else.
            QVERIFY2(action, qPrintable(item));
            action->trigger();
        }
        // The search covers children at any depth, so windows left open behind the active one
        // count as well.
        for (const ChildWindow *child : fixture.frame.findChildren<ChildWindow *>())
            opened << QString::fromLatin1(child->metaObject()->className());
        for (const QAction *shown : fixture.frame.menuBar()->actions()) {
            const QString item = shown->objectName();
            // This is what makes the search end: no item occurs twice in a path, so a path cannot
            // grow longer than the number of different items. The first bar, with four items,
            // gives three paths.
            if (item != QLatin1String("mnuExit") && !path.contains(item))
                paths << path + QStringList{item};
        }
    }
    // The difference goes one way: a tested window that no menu path reaches is no failure.
    const QSet<QString> missing = opened - tested;
    QVERIFY2(missing.isEmpty(),
             qPrintable(
                     QStringLiteral("the menus open %1, which everyWindow() (tests/ui/support.cpp) "
                                    "does not make")
                             .arg(QStringList(missing.begin(), missing.end()).join(u", "))));
}

// Widgets need a QApplication, which this main function makes before any test runs.
QTEST_MAIN(FrameTest)
#include "tst_frame.moc"

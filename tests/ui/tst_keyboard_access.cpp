// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "support.h"

#include "about_box.h"
#include "appearance.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class KeyboardAccessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void everyControlHasAnAccessibleName();
    void everyWindowsControlsHaveAccessibleNames_data();
    void everyWindowsControlsHaveAccessibleNames();
    void spacesSayWhereTheyAreAndWhatTheyHold();
    void arrowsMoveToTheNeighbouringSpace_data();
    void arrowsMoveToTheNeighbouringSpace();
    void aWholeGameCanBePlayedWithTheKeyboard_data();
    void aWholeGameCanBePlayedWithTheKeyboard();
    void f10AndAltPutTheKeyboardOnTheMenuBar_data();
    void f10AndAltPutTheKeyboardOnTheMenuBar();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void ctrlGGetsAStoneFromAnySpaceAndLeavesTheFocusThere();
    void linksAreTabStopsAfterTheWindowsOwnControls_data();
    void linksAreTabStopsAfterTheWindowsOwnControls();
    void optionGroupsAreOneTabStopAtTheChosenOption_data();
    void optionGroupsAreOneTabStopAtTheChosenOption();
    void theFocusComesBackWhereItWas_data();
    void theFocusComesBackWhereItWas();
    void shortcutsActAtOnceAndShowThePress_data();
    void shortcutsActAtOnceAndShowThePress();
    void accessLettersWorkRightToLeft();
};

void KeyboardAccessTest::everyControlHasAnAccessibleName()
{
    BoardFixture fixture;
    QStringList nameless;
    for (QWidget *control : fixture.board.findChildren<QWidget *>()) {
        if (accessibleName(control).trimmed().isEmpty())
            nameless << control->objectName() + QLatin1Char('(')
                            + QLatin1String(control->metaObject()->className()) + QLatin1Char(')');
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", ")));
    QCOMPARE(accessibleName(fixture.at("Command4")), "Add a win for red");
    QCOMPARE(accessibleName(fixture.at("Option2")), "3 players");
    QCOMPARE(accessibleName(fixture.at("Label5")), "Wins for yellow: 0");
    QCOMPARE(accessibleName(fixture.at("Picture2")), "Current stone, red");
}

// Every window's controls, named as the layout names them, each have a name a screen reader
// can say.
void KeyboardAccessTest::everyWindowsControlsHaveAccessibleNames_data()
{
    addEveryWindowRows();
}

void KeyboardAccessTest::everyWindowsControlsHaveAccessibleNames()
{
    QFETCH(WindowMaker, make);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    QStringList nameless;
    int named = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        ++named;
        if (accessibleName(control).trimmed().isEmpty())
            nameless << control->objectName();
    }
    QVERIFY(named > 0);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", ")));
}

void KeyboardAccessTest::spacesSayWhereTheyAreAndWhatTheyHold()
{
    BoardFixture fixture;
    QCOMPARE(accessibleName(fixture.space(12)), "Row 1, column 5, empty");
    fixture.clickSpace(12);
    QCOMPARE(accessibleName(fixture.space(12)), "Row 1, column 5, red stone");
    fixture.press("Command2");
    fixture.clickSpace(68);
    QCOMPARE(accessibleName(fixture.space(68)), "Row 2, column 4, green stone");
    fixture.press("Command7");
    QCOMPARE(accessibleName(fixture.at("Label6")), "Wins for blue: 1");
    fixture.press("Command1");
    QCOMPARE(accessibleName(fixture.space(12)), "Row 1, column 5, empty");
}

void KeyboardAccessTest::arrowsMoveToTheNeighbouringSpace_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // The board's pattern is a picture, not mirrored right to left: an arrow goes the way
    // it points on the screen either way.
    for (const auto &[way, direction] :
         {std::pair{"", Qt::LeftToRight}, std::pair{", right to left", Qt::RightToLeft}}) {
        const auto row = [way = way](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", name, way);
        };
        row("right along a row") << 48 << int(Qt::Key_Right) << 49 << direction;
        row("right over the hole") << 24 << int(Qt::Key_Right) << 45 << direction;
        row("left over the hole") << 46 << int(Qt::Key_Left) << 25 << direction;
        row("down over the hole") << 22 << int(Qt::Key_Down) << 1 << direction;
        row("up over the hole") << 0 << int(Qt::Key_Up) << 21 << direction;
        row("up from the top row stays") << 13 << int(Qt::Key_Up) << 13 << direction;
        row("left from the left edge stays") << 33 << int(Qt::Key_Left) << 33 << direction;
        row("up into a cut corner stays") << 48 << int(Qt::Key_Up) << 48 << direction;
        row("down a column") << 30 << int(Qt::Key_Down) << 31 << direction;
    }
}

void KeyboardAccessTest::arrowsMoveToTheNeighbouringSpace()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    BoardFixture fixture;
    QApplication::setActiveWindow(&fixture.board);
    fixture.space(from)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(from));
    QTest::keyClick(fixture.space(from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), fixture.space(to));
    const QPoint moved = fixture.space(to)->pos() - fixture.space(from)->pos();
    if (key == Qt::Key_Left)
        QVERIFY(moved.x() < 0 || from == to);
    if (key == Qt::Key_Right)
        QVERIFY(moved.x() > 0);
}

void KeyboardAccessTest::aWholeGameCanBePlayedWithTheKeyboard_data()
{
    addDirectionRows();
}

void KeyboardAccessTest::aWholeGameCanBePlayedWithTheKeyboard()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    BoardFixture fixture;
    fixture.clock.time = "09:15:00"; // no draws: RED starts
    QApplication::setActiveWindow(&fixture.board);
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(0));

    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    auto tabTo = [&](const QString &name, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < 100 && QApplication::focusWidget()->objectName() != name; ++i)
            key(Qt::Key_Tab, modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    };

    tabTo("Option1");
    key(Qt::Key_Down);
    QVERIFY(fixture.at<QRadioButton>("Option2")->isChecked());
    QCOMPARE(fixture.shared.playerCount(), 3);

    tabTo("Command1");
    key(Qt::Key_Space); // Start Game
    QCOMPARE(fixture.caption(), "Player:   RED");
    tabTo("Picture1(18)", Qt::ShiftModifier);
    key(Qt::Key_Return);
    tabTo("Command2");
    key(Qt::Key_Space); // Get a Stone
    QCOMPARE(fixture.caption(), "Player:   GREEN");
    tabTo("Picture1(71)", Qt::ShiftModifier);
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    tabTo("Command2");
    key(Qt::Key_Space);
    QCOMPARE(fixture.caption(), "Player:   YELLOW");
    tabTo("Picture1(33)", Qt::ShiftModifier);
    key(Qt::Key_Enter);
    tabTo("Command4");
    key(Qt::Key_Space); // a win for red

    QCOMPARE(accessibleName(fixture.space(18)), "Row 3, column 5, red stone");
    QCOMPARE(accessibleName(fixture.space(8)), "Row 10, column 7, green stone");
    QCOMPARE(accessibleName(fixture.space(33)), "Row 5, column 1, yellow stone");
    QCOMPARE(fixture.counter("Label3"), "1");
}

// The frame's menu from the keyboard, the board's own menu as well: F10 (or a lone Alt)
// puts the keyboard on the first item, the arrows move along the bar, Enter chooses, and
// Esc or F10 again gives the focus back to where it was.
void KeyboardAccessTest::f10AndAltPutTheKeyboardOnTheMenuBar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("F10") << int(Qt::Key_F10) << Qt::LeftToRight;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << Qt::LeftToRight;
    QTest::newRow("F10, right to left") << int(Qt::Key_F10) << Qt::RightToLeft;
    QTest::newRow("Alt, right to left") << int(Qt::Key_Alt) << Qt::RightToLeft;
}

void KeyboardAccessTest::f10AndAltPutTheKeyboardOnTheMenuBar()
{
    QFETCH(int, key);
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    // The bar starts at the right right to left, and the arrow that goes on points left.
    const Qt::Key onwards = direction == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    QMenuBar *bar = fixture.frame.menuBar();
    auto press = [](Qt::Key k) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : QApplication::activeWindow();
        QTest::keyClick(target, k);
    };
    auto active = [bar] { return bar->activeAction() ? bar->activeAction()->text() : QString(); };

    press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(active(), "Help");
    const QRect help = bar->actionGeometry(bar->activeAction());
    press(onwards);
    QCOMPARE(active(), "Start");
    const QRect start = bar->actionGeometry(bar->activeAction());
    QVERIFY(direction == Qt::RightToLeft ? start.right() < help.left()
                                         : start.left() > help.right());
    press(Qt::Key_Return);
    QVERIFY(fixture.frame.child<BoardWindow>());
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), "Picture1(0)");
    QCOMPARE(active(), "");

    // The board's own menu, left with Esc.
    press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(active(), "Directions");
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Picture1(0)");

    // Again, and left with the same key; then its "Exit" closes the board.
    press(Qt::Key(key));
    press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), "Picture1(0)");
    press(Qt::Key(key));
    press(onwards);
    QCOMPARE(active(), "Exit");
    press(Qt::Key_Return);
    QVERIFY(!fixture.frame.child<BoardWindow>());
    QVERIFY(fixture.showsOwnMenu());
}

// Every button of every window: Enter, or the keypad's Enter, presses it while it holds
// the focus, as Space does.
void KeyboardAccessTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const WindowMaker agreement = windowMaker("agreement");
    const WindowMaker board = windowMaker("board");
    const WindowMaker about = windowMaker("About");
    const std::vector<std::pair<WindowMaker, QStringList>> buttons{
            {agreement, {"Command1", "Command2"}},
            {board,
             {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8"}},
            {about, {"cmdOK", "cmdSysInfo"}},
    };
    const std::vector<std::pair<const char *, Qt::Key>> keys{{"Enter", Qt::Key_Return},
                                                             {"keypad Enter", Qt::Key_Enter}};
    for (const auto &[make, names] : buttons) {
        for (const QString &name : names) {
            for (const auto &[keyName, key] : keys)
                QTest::addRow("%s, %s", qPrintable(name), keyName) << make << name << int(key);
        }
    }
}

void KeyboardAccessTest::enterPressesTheFocusedButton()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, button);
    QFETCH(int, key);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(target, &QAbstractButton::clicked);

    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_COMPARE(pressed.count(), 1);
}

// Ctrl+G presses "Get a Stone" from the board without moving the focus, so the player
// goes on from the same space; the button's description names the keys.
void KeyboardAccessTest::ctrlGGetsAStoneFromAnySpaceAndLeavesTheFocusThere()
{
    BoardFixture fixture;
    QApplication::setActiveWindow(&fixture.board);
    fixture.space(40)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(40));

    QTest::keyClick(fixture.space(40), Qt::Key_G, Qt::ControlModifier);
    QTRY_COMPARE(fixture.caption(), "Player:   GREEN");
    QCOMPARE(QApplication::focusWidget(), fixture.space(40));
    QTest::keyClick(fixture.space(40), Qt::Key_Space);
    QCOMPARE(accessibleName(fixture.space(40)), "Row 6, column 10, green stone");

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(fixture.at("Command2"));
    QVERIFY(button->text(QAccessible::Description).contains("Ctrl+G"));
    QCOMPARE(fixture.at<QPushButton>("Command2")->text(), "Get a Stone");
}

// The web links come after each window's own tab order, which stays as it was; Enter or
// Space on one opens its address as a click does.
void KeyboardAccessTest::linksAreTabStopsAfterTheWindowsOwnControls_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<const QMetaObject *>("windowClass");
    QTest::addColumn<QStringList>("order"); // from the control that has the focus first
    QTest::addColumn<int>("key");
    QTest::newRow("general information, Enter") << "Help" << &InformationScreen::staticMetaObject
                                                << QStringList{"lblLink"} << int(Qt::Key_Return);
    QTest::newRow("about box, Space")
            << "About" << &AboutBox::staticMetaObject
            << QStringList{"cmdOK", "cmdSysInfo", "lblLink", "cmdOK"} << int(Qt::Key_Space);
}

void KeyboardAccessTest::linksAreTabStopsAfterTheWindowsOwnControls()
{
    QFETCH(QString, menu);
    QFETCH(const QMetaObject *, windowClass);
    QFETCH(QStringList, order);
    QFETCH(int, key);
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.menuItem(menu)->trigger();
    ChildWindow *screen = fixture.frame.childOf(*windowClass);
    QVERIFY(screen);
    if (order.size() == 1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // nothing else takes the focus
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);

    auto *link = screen->findChild<QWidget *>("lblLink");
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(fixture.platform.links.opened, QStringList{qobject_cast<QLabel *>(link)->text()});
    QCOMPARE(fixture.frame.childOf(*windowClass), screen);
}

// An option group is one Tab stop, entered at its chosen option (the first when none is
// chosen); the arrows move round the group and choose, as a click does.
void KeyboardAccessTest::optionGroupsAreOneTabStopAtTheChosenOption_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("before"); // the Tab stop before the group
    QTest::addColumn<QString>("after"); // and the one after it
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("chosen"); // at first; -1 for none
    QTest::newRow("board") << windowMaker("board") << "Command8"
                           << "Picture1(0)" << QStringList{"Option1", "Option2", "Option3"} << 0;
    QTest::newRow("agreement") << windowMaker("agreement") << "Text1"
                               << "Command1" << QStringList{"Option1", "Option2"} << -1;
}

void KeyboardAccessTest::optionGroupsAreOneTabStopAtTheChosenOption()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, options);
    QFETCH(int, chosen);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto at = [&](const QString &name) { return window->findChild<QWidget *>(name); };
    auto option = [&](int i) { return window->findChild<QRadioButton *>(options[i]); };
    auto focused = [] { return QApplication::focusWidget()->objectName(); };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    auto checkedOne = [&] {
        for (int i = 0; i < options.size(); ++i) {
            if (option(i)->isChecked())
                return i;
        }
        return -1;
    };

    at(before)->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), options[qMax(chosen, 0)]);
    QCOMPARE(checkedOne(), chosen);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), after);

    // Down moves and chooses; at the group's end it goes round to the first.
    at(before)->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    for (int step = 1; step <= options.size(); ++step) {
        key(step % 2 ? Qt::Key_Down : Qt::Key_Right);
        const int expected = (qMax(chosen, 0) + step) % options.size();
        QCOMPARE(focused(), options[expected]);
        QCOMPARE(checkedOne(), expected);
    }
    key(Qt::Key_Up);
    const int last = checkedOne();
    QCOMPARE(focused(), options[last]);

    // Shift+Tab from the next stop comes back in at the chosen option, and leaves the group whole.
    at(after)->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), options[last]);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), before);
}

// Whatever window, menu or box closes, the board gets its focus back on the control that
// had it, even after Tab has gone round the board; the next arrow moves from there and
// changes nothing else.
void KeyboardAccessTest::theFocusComesBackWhereItWas_data()
{
    QTest::addColumn<int>("backTabs"); // from space 0 to the space the player is on
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("closing");
    for (const QString &closing : {QStringLiteral("directions"), QStringLiteral("about box"),
                                   QStringLiteral("message box")}) {
        QTest::addRow("space 0, %s", qPrintable(closing)) << 0 << 0 << closing;
        QTest::addRow("space 71, %s", qPrintable(closing)) << 10 << 71 << closing;
    }
}

void KeyboardAccessTest::theFocusComesBackWhereItWas()
{
    QFETCH(int, backTabs);
    QFETCH(int, space);
    QFETCH(QString, closing);
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.menuItem("Start")->trigger();
    ChildWindow *board = fixture.frame.child<BoardWindow>();
    QVERIFY(board);
    auto spaceWidget = [&](int index) {
        return board->findChild<QWidget *>(QStringLiteral("Picture1(%1)").arg(index));
    };
    QTRY_COMPARE(QApplication::focusWidget(), spaceWidget(0));
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    // Round the board once both ways, so that the last focus came by Tab.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab);
    for (int i = 0; i < backTabs; ++i)
        key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), spaceWidget(space));

    if (closing == "directions") {
        fixture.menuItem("Directions")->trigger();
        QVERIFY(fixture.frame.child<DirectionsScreen>());
        fixture.menuItem("Exit")->trigger();
    } else if (closing == "about box") {
        // Opened by the frame as a menu would: the board stays open under it.
        fixture.frame.openAboutBox();
        QTRY_VERIFY(QApplication::focusWidget()
                    && QApplication::focusWidget()->objectName() == "cmdOK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        fixture.frame.openBoard();
    } else {
        QMessageBox box(QMessageBox::NoIcon, "Zandrel", "A message", QMessageBox::Ok,
                        &fixture.frame);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::activeModalWidget(), &box);
        box.accept();
        fixture.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.frame));
    }
    QTRY_COMPARE(QApplication::focusWidget(), spaceWidget(space));
    QTest::qWait(50); // nothing later takes it elsewhere
    QCOMPARE(QApplication::focusWidget(), spaceWidget(space));
    key(Qt::Key_Down);
    QCOMPARE(fixture.shared.playerCount(), 2);
    QVERIFY(QApplication::focusWidget() != spaceWidget(space) || space == 71);
    QVERIFY(QApplication::focusWidget()->objectName().startsWith("Picture1("));
}

// A shortcut presses its button at once, the focus staying where it is, and the press
// shows for a moment afterwards; the button's description names the keys.
void KeyboardAccessTest::shortcutsActAtOnceAndShowThePress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption"); // after the press
    QTest::newRow("Ctrl+G, Get a Stone")
            << "Command2" << (Qt::CTRL | Qt::Key_G).toCombined() << "Ctrl+G"
            << "Player:   GREEN";
    QTest::newRow("Ctrl+N, Start Game")
            << "Command1" << (Qt::CTRL | Qt::Key_N).toCombined() << "Ctrl+N"
            << "Player:   GREEN";
}

void KeyboardAccessTest::shortcutsActAtOnceAndShowThePress()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    BoardFixture fixture;
    fixture.clock.time = "09:15:02"; // two draws: the second starts
    fixture.random.draws = {0.1, 0.6};
    QApplication::setActiveWindow(&fixture.board);
    fixture.space(40)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(40));
    auto *pressed = fixture.at<QPushButton>(button);

    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(fixture.space(40), combination.key(), combination.keyboardModifiers());
    QCOMPARE(fixture.caption(), caption); // at once, no waiting
    QVERIFY(pressed->isDown());
    QTRY_VERIFY(!pressed->isDown());
    QCOMPARE(QApplication::focusWidget(), fixture.space(40));
    QVERIFY(QAccessible::queryAccessibleInterface(pressed)
                    ->text(QAccessible::Description)
                    .contains(keys));
}

QTEST_MAIN(KeyboardAccessTest)
// A mirrored window keeps its access letters and its tab order.
void KeyboardAccessTest::accessLettersWorkRightToLeft()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.choose(QStringLiteral("About"));
    auto *about = fixture.frame.child<AboutBox>();
    QVERIFY(about);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), "cmdOK");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdSysInfo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The fake starter starts nothing: System Info ends in its message.
    QTRY_COMPARE(fixture.platform.messages.size(), 1);
}

#include "tst_keyboard_access.moc"

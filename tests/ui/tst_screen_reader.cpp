// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// What a screen reader finds and hears: the roles of the windows and of the board's
// pictures, a space's "Press" action, the links, and the changes announced as they happen.
#include "support.h"

#include "agreement_window.h"
#include "announcer.h"
#include "appearance.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// What the board announces: each time its notification appears, the text it shows. (On
// the offscreen platform Qt sends no accessibility events, so the notification itself is
// watched; the end-to-end test hears the events over the bus.)
class Announcements : public QObject
{
public:
    explicit Announcements(QWidget *window, Qt::FindChildOptions where = Qt::FindChildrenRecursively)
        : m_announcer(window->findChild<Announcer *>(QString(), where))
    {
        if (m_announcer)
            m_announcer->installEventFilter(this);
    }

    QStringList heard;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            heard << nameOf(m_announcer);
        return false;
    }

private:
    Announcer *m_announcer;
};

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void windowsAreAnnouncedAsWindows_data();
    void windowsAreAnnouncedAsWindows();
    void spacesAreButtonsThatPressAsAClickDoes();
    void theCurrentStoneIsAPicture();
    void linksAreNamedByTheirAddressAndFollowed_data();
    void linksAreNamedByTheirAddressAndFollowed();
    void changesAreAnnouncedAsTheyHappen_data();
    void changesAreAnnouncedAsTheyHappen();
    void theCaptionIsSpokenWithOneBlank();
    void theBoardTellsItsStateAndShape();
    void windowsSayWhatTheyHoldAsTheyOpen();
    void theWorkspaceAddsNothingToWhatIsSpoken();
    void noActionReachesAWindowUnderAModalBox();
};

// A screen reader announces a window by its role and title: the agreement screen is a
// dialog, a message box an alert (a dialog to a screen reader), the frame a window.
void ScreenReaderTest::windowsAreAnnouncedAsWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("agreement") << "agreement" << int(QAccessible::Dialog) << "License";
    QTest::newRow("message box") << "message" << int(QAccessible::AlertMessage) << "Zandrel";
    QTest::newRow("frame") << "frame" << int(QAccessible::Window) << "Zandrel - [Welcome]";
}

void ScreenReaderTest::windowsAreAnnouncedAsWindows()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    QFETCH(QString, name);
    QAccessible::Role seen = QAccessible::NoRole;
    QString seenName;
    auto look = [&](QWidget *widget) {
        seen = accessible(widget)->role();
        seenName = nameOf(widget);
    };
    if (window == "agreement") {
        AgreementWindow agreement;
        agreement.show();
        look(&agreement);
    } else if (window == "message") {
        QTimer::singleShot(0, this, [&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                look(box);
                qobject_cast<QMessageBox *>(box)->accept();
            }
        });
        ProgramHooks::real().showMessage(
                QStringLiteral("System Information Is Unavailable At This Time"));
    } else {
        FrameFixture fixture;
        fixture.frame.load();
        look(&fixture.frame);
    }
    QCOMPARE(int(seen), role);
    QCOMPARE(seenName, name);
}

void ScreenReaderTest::spacesAreButtonsThatPressAsAClickDoes()
{
    BoardFixture fixture;
    QAccessibleInterface *space = accessible(fixture.space(12));
    QCOMPARE(space->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = space->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    actions->doAction(QAccessibleActionInterface::pressAction());
    fixture.clickSpace(13);
    QCOMPARE(nameOf(fixture.space(12)), "Row 1, column 5, red stone");
    QVERIFY(!fixture.space(12)->picture().isNull());
    QCOMPARE(fixture.space(12)->picture(), fixture.space(13)->picture());

    // Again, after the turn passes: the space takes the stone of the turn, as a click does.
    fixture.press("Command2");
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nameOf(fixture.space(12)), "Row 1, column 5, green stone");
    QVERIFY(fixture.failures.isEmpty());
}

void ScreenReaderTest::theCurrentStoneIsAPicture()
{
    BoardFixture fixture;
    QAccessibleInterface *stone = accessible(fixture.at("Picture2"));
    QCOMPARE(stone->role(), QAccessible::Graphic);
    QVERIFY(!stone->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    QCOMPARE(stone->text(QAccessible::Name), "Current stone, red");
}

void ScreenReaderTest::linksAreNamedByTheirAddressAndFollowed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("address");
    QTest::newRow("general information") << "information"
                                         << "http://brindlemoor.example/kesh/educat.php";
    QTest::newRow("about box") << "About"
                               << "http://brindlemoor.example/";
}

void ScreenReaderTest::linksAreNamedByTheirAddressAndFollowed()
{
    QFETCH(QString, window);
    QFETCH(QString, address);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> screen = windowMaker(window)(platform);
    QAccessibleInterface *link = accessible(screen->findChild<QWidget *>("lblLink"));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), address);
    QVERIFY(link->state().focusable);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(platform.links.opened, QStringList{address});
}

// A change is announced as a notification that appears with the new state; the changed
// control has its new name as well. (A screen reader speaks a changed name only on the
// control that holds the focus.)
void ScreenReaderTest::changesAreAnnouncedAsTheyHappen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("name");
    QTest::newRow("a placement") << "Picture1(12)"
                                 << "red stone"
                                 << "Picture1(12)"
                                 << "Row 1, column 5, red stone";
    QTest::newRow("Get a Stone") << "Command2"
                                 << "Player: GREEN"
                                 << "Label1"
                                 << "Player: GREEN";
    QTest::newRow("Start Game") << "Command1"
                                << "New game, 4 players. Blue starts."
                                << "Label1"
                                << "Player: BLUE";
    QTest::newRow("Add") << "Command6"
                         << "Wins for yellow: 2"
                         << "Label5"
                         << "Wins for yellow: 2";
    QTest::newRow("Reset Scores")
            << "Command8"
            << "Wins for red: 0, Wins for green: 0, Wins for yellow: 0, Wins for blue: 0"
            << "Label5"
            << "Wins for yellow: 0";
}

void ScreenReaderTest::changesAreAnnouncedAsTheyHappen()
{
    QFETCH(QString, control);
    QFETCH(QString, announced);
    QFETCH(QString, changed);
    QFETCH(QString, name);
    BoardFixture fixture;
    fixture.clock.time = "09:15:04"; // four draws: the last one picks the first player
    fixture.random.draws = {0.1, 0.2, 0.3, 0.9};
    fixture.at<QRadioButton>("Option3")->click(); // four players
    fixture.press("Command6");
    Announcements announcements(&fixture.board);

    QTest::mouseClick(fixture.at(control), Qt::LeftButton);
    QCOMPARE(announcements.heard, QStringList{announced});
    QCOMPARE(accessible(fixture.board.findChild<Announcer *>())->role(), QAccessible::Notification);
    QCOMPARE(nameOf(fixture.at(changed)), name);

    // The same news again is announced again.
    QTest::mouseClick(fixture.at(control), Qt::LeftButton);
    QCOMPARE(announcements.heard.size(), 2);
}

void ScreenReaderTest::theCaptionIsSpokenWithOneBlank()
{
    BoardFixture fixture;
    QCOMPARE(fixture.caption(), "Player:   RED");
    QCOMPARE(nameOf(fixture.at("Label1")), "Player: RED");
}

// The board's description names its shape and the state of the game; each "Add" button's
// description gives its colour's score, so tabbing through them reads the score pad.
void ScreenReaderTest::theBoardTellsItsStateAndShape()
{
    BoardFixture fixture;
    fixture.clock.time = "09:15:01";
    fixture.random.draws = {0.5}; // of three: GREEN starts
    auto description
            = [&](QObject *object) { return accessible(object)->text(QAccessible::Description); };
    QCOMPARE(description(&fixture.board),
             "The board: 72 spaces in an octagon round a hole. 2 players chosen. No game is "
             "running: press Start Game, or Ctrl+N.");
    QCOMPARE(fixture.board.summary(),
             "2 players chosen. No game is running: press Start Game, or Ctrl+N.");
    fixture.at<QRadioButton>("Option2")->click();
    QVERIFY(fixture.board.summary().startsWith("3 players chosen."));

    fixture.press("Command1");
    QCOMPARE(fixture.board.summary(), "A game of 3 players is running. Green to play.");
    fixture.press("Command2");
    QCOMPARE(fixture.board.summary(), "A game of 3 players is running. Yellow to play.");
    QVERIFY(description(&fixture.board).startsWith("The board: 72 spaces"));

    fixture.press("Command5");
    fixture.press("Command5");
    const QStringList scores{
            description(fixture.at("Command4")), description(fixture.at("Command5")),
            description(fixture.at("Command6")), description(fixture.at("Command7"))};
    QCOMPARE(scores,
             (QStringList{"Score for red: 0.", "Score for green: 2.", "Score for yellow: 0.",
                          "Score for blue: 0."}));
    fixture.press("Command8");
    QCOMPARE(description(fixture.at("Command5")), "Score for green: 0.");
}

// Opening the board announces its state, opening the directions reads them; the other
// windows' controls say all there is.
void ScreenReaderTest::windowsSayWhatTheyHoldAsTheyOpen()
{
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    Announcements announcements(&fixture.frame, Qt::FindDirectChildrenOnly);
    fixture.menuItem("Start")->trigger();
    QTRY_COMPARE(announcements.heard.size(), 1);
    QCOMPARE(announcements.heard.last(),
             "2 players chosen. No game is running: press Start Game, or Ctrl+N.");
    fixture.menuItem("Directions")->trigger();
    QTRY_COMPARE(announcements.heard.size(), 2);
    QVERIFY2(announcements.heard.last().startsWith("Zandrel is an ancient game which may be played "
                                                   "by two to four players. The object"),
             qPrintable(announcements.heard.last()));
    fixture.menuItem("Exit")->trigger();
    fixture.frame.openAboutBox();
    QTest::qWait(20);
    QCOMPARE(announcements.heard.size(), 2);
}

// The multiple-document area and the holders of its windows are nameless containers: a
// screen reader names the control that takes the focus, not a "layered pane" or a frame
// inside the frame.
void ScreenReaderTest::theWorkspaceAddsNothingToWhatIsSpoken()
{
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.menuItem("Start")->trigger();
    for (QObject *container : {static_cast<QObject *>(fixture.frame.workspace()),
                               static_cast<QObject *>(fixture.holderOf<BoardWindow>())}) {
        QAccessibleInterface *face = accessible(container);
        QCOMPARE(face->role(), QAccessible::Client);
        QCOMPARE(face->text(QAccessible::Name), QString());
        // The windows inside are still reached through it.
        QVERIFY(face->childCount() > 0);
    }
}

// While a modal box is open, a screen reader's action on a window below it does nothing;
// once the box is closed, it acts again.
void ScreenReaderTest::noActionReachesAWindowUnderAModalBox()
{
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    fixture.menuItem("Start")->trigger();
    ChildWindow *board = fixture.frame.child<BoardWindow>();
    fixture.frame.openAboutBox();
    ChildWindow *about = fixture.frame.child<AboutBox>();
    QVERIFY(about);

    auto press = [](QWidget *control) {
        QAccessibleActionInterface *actions = accessible(control)->actionInterface();
        QVERIFY(actions);
        actions->doAction(actions->actionNames().constFirst());
    };
    auto *count = board->findChild<QRadioButton *>("Option3");
    {
        QMessageBox box(QMessageBox::NoIcon, "Zandrel", "A message", QMessageBox::Ok,
                        &fixture.frame);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &box);
        press(about->findChild<QWidget *>("cmdOK"));
        press(about->findChild<QWidget *>("lblLink"));
        press(count);
        press(board->findChild<QWidget *>("Picture1(12)"));
        press(box.findChild<QAbstractButton *>()); // the box's own button still acts
        QTRY_VERIFY(box.isHidden());
    }
    QCOMPARE(fixture.frame.child<AboutBox>(), about);
    QVERIFY(fixture.platform.links.opened.isEmpty());
    QVERIFY(!count->isChecked());
    QCOMPARE(nameOf(board->findChild<QWidget *>("Picture1(12)")), "Row 1, column 5, empty");

    press(count);
    QVERIFY(count->isChecked());
    QCOMPARE(fixture.shared.playerCount(), 4);
    press(about->findChild<QWidget *>("lblLink"));
    QCOMPARE(fixture.platform.links.opened.size(), 1);
    press(about->findChild<QWidget *>("cmdOK"));
    QVERIFY(!fixture.frame.child<AboutBox>());
}

QTEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The About box: its layout and look, what it shows, its keys, its place among the
// frame's windows and its "System Info..." button, which starts what the lookup finds.
#include "about_box.h"
#include "appearance.h"
#include "board_window.h"
#include "colours.h"
#include "link_label.h"
#include "maker.h"
#include "picture_box.h"
#include "places.h"
#include "project_version.h"
#include "support.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Tests of the box's own layout and contents build it alone on a FakeInfoPlatform, which records
// messages and starts, while tests of focus, keys and neighbouring windows open it through a
// FrameFixture's "About" menu item. Controls are looked up by object name. Tests of what the box
// shows call load() first, because the texts are filled in there and not in the constructor. The
// last test takes the real program hooks instead, so that a true modal message box appears and is
// read from a timer.
QPushButton *button(QWidget *about, const char *name)
{
    // findChild matches the type as well as the object name and gives null when nothing fits, so
    // the names used here must follow the box's own.
    return about->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *label(QWidget *about, const char *name)
{
    return about->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

// Each test builds its own box or frame on the stack, so no window state passes from one test to
// the next.
class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so every widget below is made after the
    // appearance is set up.
    void initTestCase() { setUpAppearance(); }
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void controlsStackInOrder();
    void separatorIsEtched();
    void logoIsOurOwnPicture();
    void loadFillsTheBoxAfterClosingTheWelcomeScreen();
    void aboutReplacesTheWelcomeScreenUntilOk();
    void keysPressTheButtons_data();
    void keysPressTheButtons();
    void maximisedWindowsBehindStayAsTheyAre();
    void systemInfoWithoutToolSaysSo();

private:
    // Opens the About box in a shown, active frame.
    static AboutBox *openAbout(FrameFixture &fixture);
};

// Returns null if the frame never becomes active or holds no box after the menu item. QVERIFY
// cannot stand here because it returns without a value, so the callers check the pointer.
AboutBox *TestAboutBox::openAbout(FrameFixture &fixture)
{
    fixture.frame.load();
    fixture.frame.activateWindow();
    // QApplication::focusWidget() names a widget only while a window of the program is active, so
    // the focus and key tests depend on this wait.
    if (!QTest::qWaitForWindowActive(&fixture.frame))
        return nullptr;
    fixture.menuItem(QStringLiteral("About"))->trigger();
    return fixture.frame.child<AboutBox>();
}

// Whether each text fits its box is tst_texts' table.
void TestAboutBox::controlsStandAtTheirPlaces_data()
{
    addPlaceRows(AboutBox::ControlPlaces);
}

void TestAboutBox::controlsStandAtTheirPlaces()
{
    QFETCH(QString, control);

    // The platform is declared before the box and so outlives it: the hooks handed over capture
    // the platform's address.
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    // At 15 twips to the pixel this is 391 x 275 pixels.
    QCOMPARE(about.size(), Twips::size(5865, 4125));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    // A failure in here returns from the helper alone and the test runs on, so the control is
    // looked up and checked again before its font is read.
    verifyPlace(&about, AboutBox::ControlPlaces);
    const auto *found = about.findChild<QWidget *>(control);
    QVERIFY(found);
    QCOMPARE(found->font().pixelSize(), 11); // MS Sans Serif 8.25 pt
    QVERIFY(!found->font().bold());
}

// The order is the one the constructor leaves, as load() is not called.
void TestAboutBox::controlsStackInOrder()
{
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    QStringList bottomUp;
    // Qt keeps sibling widgets in children() from the lowest to the topmost. Prepending turns that
    // round, so the list compared below starts with picIcon on top and ends with lblDisclaimer at
    // the back.
    for (const QObject *child : about.children()) {
        if (child->isWidgetType())
            bottomUp.prepend(child->objectName());
    }
    QCOMPARE(bottomUp,
             (QStringList{"picIcon", "cmdOK", "cmdSysInfo", "lblLink", "lblDescription", "lblTitle",
                          "Line1(1)", "Line1(0)", "lblVersion", "lblDisclaimer"}));
}

// Reads single pixels of a grabbed picture: a grey line with a white one directly below it, and
// the plain face colour around both.
void TestAboutBox::separatorIsEtched()
{
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    const QImage shot = about.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) {
        // Takes logical coordinates and samples the middle of that pixel, so that a scaled screen
        // gives the same answer: at a ratio of 1.5, x = 16 reads column int(16.5 * 1.5) = 24. The
        // mask drops the alpha byte, as it does in the colours compared with.
        return shot.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio)) & 0xffffff;
    };
    const QRgb face = about.palette().color(QPalette::Button).rgb() & 0xffffff;
    // 2760 twips is row 184, so the white line is expected in row 185.
    const int y = Twips::toPixels(2760);
    const QRgb grey = Colours::EtchShadow & 0xffffff;
    const QRgb white = Colours::White & 0xffffff;
    // The white line's first pixel (240 twips is 16), one well inside, and the last pixel of both
    // lines (5657 twips comes to 377, less one).
    for (const int x : {Twips::toPixels(240), 200, Twips::toPixels(5657) - 1}) {
        QCOMPARE(at(x, y - 1), face);
        QCOMPARE(at(x, y), grey);
        QCOMPARE(at(x, y + 1), white);
        QCOMPARE(at(x, y + 2), face);
    }
    // The grey line starts a pixel left of the white one, and both stop at the same place.
    QCOMPARE(at(Twips::toPixels(225), y), grey);
    // Column 15 is grey in the upper row but still face in the lower one.
    QCOMPARE(at(Twips::toPixels(225), y + 1), face);
    // Column 377 is the first one past the end, in both rows.
    QCOMPARE(at(Twips::toPixels(5657), y), face);
    QCOMPARE(at(Twips::toPixels(5657), y + 1), face);
}

// Checks the picture as the control holds it, then the stored file byte for byte against a fresh
// drawing.
void TestAboutBox::logoIsOurOwnPicture()
{
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    const auto *icon = about.findChild<PictureBox *>(QStringLiteral("picIcon"));
    QVERIFY(icon);
    const QImage &logo = icon->picture();
    QCOMPARE(logo.size(), QSize(83, 71));
    QCOMPARE(icon->background(), Colours::LogoBackground);
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb p = logo.pixel(x, y);
            // Equal red, green and blue in every pixel means the picture holds greys only. The
            // message gives the first pixel that differs.
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(logo.pixel(0, 0), qRgb(255, 255, 255));

    // The stored picture is a 24-bit BMP, exactly as the drawing tool makes it.
    QFile stored(QStringLiteral(":/info/logo.bmp"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Byte 28 of a BMP file is the low byte of its bits per pixel.
    QCOMPARE(int(bytes.at(28)), 24);
    QTemporaryDir dir;
    // execute() waits for the tool to finish and gives a negative value if it cannot start or
    // crashes, so 0 means that it ran and reported success.
    QCOMPARE(QProcess::execute(QStringLiteral(MAKE_PICTURES), {dir.path()}), 0);
    QFile drawn(dir.filePath(QStringLiteral("logo.bmp")));
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    // Any change to what the tool draws needs the stored logo.bmp to be made anew, or this
    // comparison fails.
    QVERIFY(drawn.readAll() == bytes);
}

void TestAboutBox::loadFillsTheBoxAfterClosingTheWelcomeScreen()
{
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    QStringList versionWhenAsked;
    // Connected before load(), which emits the signal while it runs. The slot notes the version
    // label's text at that moment, so the list shows both how often the signal came and whether
    // the filling had begun.
    connect(&about, &AboutBox::welcomeScreenCloseRequested, this,
            [&] { versionWhenAsked << label(&about, "lblVersion")->text(); });
    about.load();

    QCOMPARE(versionWhenAsked, QStringList{QString()}); // asked once, before anything was filled in
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zandrel"));
    QCOMPARE(label(&about, "lblTitle")->text(), QStringLiteral("Zandrel"));
    QCOMPARE(label(&about, "lblVersion")->text(), QStringLiteral("Version " ZANDREL_VERSION));
    // The label's text keeps carriage return and line feed pairs between its lines. Splitting on
    // them gives five entries, the second one empty.
    const QStringList description
            = label(&about, "lblDescription")->text().split(QStringLiteral("\r\n"));
    QCOMPARE(description,
             (QStringList{Maker::Copyright, "", "BRINDLEMOOR SOFTWARE", Maker::Street,
                          Maker::CityLine}));
    const QString notice = label(&about, "lblDisclaimer")->text();
    // A single full stop, standing at the end: the notice is one sentence.
    QVERIFY(notice.endsWith(QLatin1Char('.')) && notice.count(QLatin1Char('.')) == 1);
    // Drawn in black: at 8.25 points the letters' strokes may cover no pixel whole, so the
    // darkest pixel is a dark grey.
    for (const char *name : {"lblTitle", "lblDescription", "lblDisclaimer", "lblVersion"}) {
        const QColor ink = darkestColour(label(&about, name));
        QVERIFY2(ink.red() == ink.green() && ink.green() == ink.blue() && ink.red() < 128, name);
    }

    auto *link = about.findChild<LinkLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->text(), QStringLiteral("http://brindlemoor.example/"));
    QCOMPARE(link->pos(), Twips::point(1560, 2400));
    // The link is as large as its text needs, so its size is compared with its own hint and not
    // with a figure from the layout.
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(drawsColour(link, QColor(0, 0, 255)));
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().pixelSize(), 11);
    QVERIFY(platform.messages.isEmpty());
}

void TestAboutBox::aboutReplacesTheWelcomeScreenUntilOk()
{
    FrameFixture fixture;
    AboutBox *about = openAbout(fixture);
    QVERIFY(about);
    QVERIFY(!fixture.frame.child<WelcomeScreen>());
    // The frame wraps each child in a QMdiSubWindow. Title, flags and limits are read from that
    // holder, while the layout's size belongs to the widget inside it, without the border.
    QMdiSubWindow *holder = fixture.holderOf<AboutBox>();
    QVERIFY(!holder->isMaximized());
    QCOMPARE(holder->widget()->size(), Twips::size(5865, 4125));
    QCOMPARE(holder->windowTitle(), QStringLiteral("About Zandrel"));
    // With no system menu and no caption buttons, the box is closed by OK or Esc.
    QVERIFY(!(holder->windowFlags()
              & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                 | Qt::WindowCloseButtonHint)));
    QCOMPARE(holder->minimumSize(), holder->maximumSize()); // a fixed border: no resizing
    QVERIFY(fixture.showsOwnMenu());
    QCOMPARE(QApplication::focusWidget(), button(about, "cmdOK"));
    QVERIFY(button(about, "cmdOK")->isDefault());

    // "About" again leaves the open box as it is.
    fixture.menuItem(QStringLiteral("About"))->trigger();
    // The same pointer comes back, so the second request made no new box.
    QCOMPARE(fixture.frame.child<AboutBox>(), about);

    // The frame has let go of the box when the click returns, so about is not used after this.
    QTest::mouseClick(button(about, "cmdOK"), Qt::LeftButton);
    QVERIFY(!fixture.frame.child<AboutBox>());
    ChildWindow *welcome = fixture.frame.child<WelcomeScreen>();
    QVERIFY(welcome);
    // The welcome screen that comes back has its version filled in, so it has been loaded and not
    // merely shown.
    QCOMPARE(welcome->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Version " ZANDREL_VERSION));
    QVERIFY(fixture.holderOf<WelcomeScreen>()->isMaximized());
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf<WelcomeScreen>());
    QVERIFY(fixture.platform.messages.isEmpty());
}

// Each key presses exactly one of the two buttons, so one of the last two columns is true in every
// row. The focus "tab" is no control's name: it tells the test to reach System Info by pressing
// Tab.
void TestAboutBox::keysPressTheButtons_data()
{
    QTest::addColumn<QString>("focus"); // the button that has the focus when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes"); // OK was pressed
    QTest::addColumn<bool>("sysInfo"); // System Info was pressed

    QTest::newRow("Enter at open") << "cmdOK" << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("keypad Enter") << "cmdOK" << int(Qt::Key_Enter) << 0 << true << false;
    QTest::newRow("Esc") << "cmdOK" << int(Qt::Key_Escape) << 0 << true << false;
    QTest::newRow("Esc on System Info")
            << "cmdSysInfo" << int(Qt::Key_Escape) << 0 << true << false;
    QTest::newRow("Enter on System Info")
            << "cmdSysInfo" << int(Qt::Key_Return) << 0 << false << true;
    QTest::newRow("Alt+S") << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false << true;
    QTest::newRow("Tab moves to System Info, Enter")
            << "tab" << int(Qt::Key_Return) << 0 << false << true;
}

void TestAboutBox::keysPressTheButtons()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, sysInfo);

    FrameFixture fixture;
    AboutBox *about = openAbout(fixture);
    QVERIFY(about);
    if (focus == QLatin1String("tab"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else
        button(about, focus.toLatin1().constData())->setFocus();
    // Makes sure the focus is where the row says before the key is sent, since Enter acts on the
    // focused button.
    QCOMPARE(QApplication::focusWidget(),
             button(about,
                    focus == QLatin1String("tab") ? "cmdSysInfo" : focus.toLatin1().constData()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Checked at once, without waiting: the keys that press OK close the box before keyClick()
    // returns, and the welcome screen is back by then.
    QCOMPARE(!fixture.frame.child<AboutBox>(), closes);
    QCOMPARE(bool(fixture.frame.child<WelcomeScreen>()), closes);
    // The fake starter starts nothing: System Info ends in its message. An access key
    // presses its button as a click seen on screen, a moment later.
    QTRY_COMPARE(fixture.platform.messages.size(), sysInfo ? 1 : 0);
}

void TestAboutBox::maximisedWindowsBehindStayAsTheyAre()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.frame.openBoard();
    QMdiSubWindow *board = fixture.holderOf<BoardWindow>();
    QVERIFY(board->isMaximized());
    const QRect place = board->geometry();
    const QImage before = board->widget()->grab().toImage();

    // By default a QMdiArea hands the maximised state on to the next window activated. The checks
    // that follow show that the board keeps it and that the box does not take it over.
    fixture.frame.openAboutBox();
    QVERIFY(board->isMaximized());
    QCOMPARE(board->geometry(), place);
    QCOMPARE(board->widget()->grab().toImage(), before);
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf<AboutBox>());
    QVERIFY(!fixture.holderOf<AboutBox>()->isMaximized());

    // Closing the box activates the board again, which must not alter its place or its picture
    // either.
    QTest::mouseClick(button(fixture.frame.child<AboutBox>(), "cmdOK"), Qt::LeftButton);
    QVERIFY(board->isMaximized());
    QCOMPARE(board->geometry(), place);
    QCOMPARE(board->widget()->grab().toImage(), before);
}

// The message as the user sees it: a real box, titled with the program's name.
void TestAboutBox::systemInfoWithoutToolSaysSo()
{
    FakeProcessStarter processes;
    FakeLinkOpener links;
    // Its path is left empty, so the lookup finds no tool.
    FakeSystemInfoTool none;
    FrameFixture fixture(InfoServices{processes, links, none}, ProgramHooks::real());
    AboutBox *about = openAbout(fixture);
    QVERIFY(about);

    QString title;
    QString text;
    QStringList buttons;
    // Set before the click, because the message box runs its own event loop and the click does not
    // return until the box is closed. The timer fires inside that loop, while the locals it
    // captures by reference are still alive.
    QTimer::singleShot(0, this, [&] {
        // Gives null when no message box is up. The texts then stay empty and the comparisons
        // below fail.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        for (const QAbstractButton *b : box->buttons())
            buttons << b->text();
        // Ends the message box's loop and lets mouseClick() return.
        box->accept();
    });
    QTest::mouseClick(button(about, "cmdSysInfo"), Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Zandrel"));
    QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    // With nothing found, the starter is not even asked.
    QVERIFY(processes.started.isEmpty());
    QCOMPARE(fixture.frame.child<AboutBox>(), about);
}

// Makes main() with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"

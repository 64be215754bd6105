// The general information screen: its layout, its link and its "Exit".
#include "appearance.h"
#include "colours.h"
#include "../support.h"
#include "frmhelp.h"
#include "link_label.h"
#include "maker.h"
#include "twips.h"

#include <QLabel>
#include <QTest>

// Most checks build the screen alone on a fake link opener; the last one goes through the frame,
// where menus and window changes come in.
class TestFrmHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpAppearance(); }
    void labelsStandAtTheirPlaces_data();
    void labelsStandAtTheirPlaces();
    void linkIsSetUpOnLoad();
    void helpOpensTheScreenAndItsExitClosesIt();
};

void TestFrmHelp::labelsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");

    // The runs of spaces belong to the caption and are compared as they stand. In pixels at 96 dpi
    // the box is 48, 24, 497 by 17.
    QTest::newRow("Label1") << "Label1" << Twips::rect(720, 360, 7455, 255)
                            << "1. This is   FREEWARE and may  be distributed without charge" << false;
    QTest::newRow("Label3") << "Label3" << Twips::rect(720, 1200, 4215, 375) << "2. Other software is available at:  "
                            << false;
    QTest::newRow("Label4") << "Label4" << Twips::rect(720, 1800, 8055, 375)
                            << "3. This program was designed by " + Maker::Name << false;
    QTest::newRow("Label5") << "Label5" << Twips::rect(720, 2400, 5415, 255) << "4. Direct all questions to:" << false;
    QTest::newRow("Label6") << "Label6" << Twips::rect(3360, 3480, 4215, 255) << Maker::Name << true;
    // The address boxes overlap: Label7 reaches down to 3840 + 495 = 4335, while Label8 starts at
    // 4200. Their places are to be kept as given, not tidied into rows.
    QTest::newRow("Label7") << "Label7" << Twips::rect(3360, 3840, 3015, 495) << Maker::Street << true;
    QTest::newRow("Label8") << "Label8" << Twips::rect(3360, 4200, 1575, 375) << Maker::CityLine << true;
    QTest::newRow("Label9") << "Label9" << Twips::rect(3360, 4560, 1935, 375) << Maker::Telephone << true;
}

// Runs once for each row, with a new screen each time, so a failure names the one label at fault.
void TestFrmHelp::labelsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, italic);

    FakeLinkOpener links;
    frmhelp screen(links);
    screen.load();
    const auto *label = screen.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->text(), text);
    // At 96 dpi, 12 * 96 / 72 = 16 pixels.
    QCOMPARE(label->font().pixelSize(), 16); // MS Sans Serif 12 pt
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QVERIFY(!label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), Colours::WindowText);
    // The text shows whole: a label clips what does not fit its box.
    QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), qPrintable(text));
    // The lowest boxes are 255 twips, 17 pixels, so a font taller than that at size 16 fails here.
    QVERIFY(label->fontMetrics().height() <= label->height());
}

void TestFrmHelp::linkIsSetUpOnLoad()
{
    FakeLinkOpener links;
    frmhelp screen(links);
    // Title and background are read before load(), so the constructor has to set them; the link is
    // looked at afterwards.
    QCOMPARE(screen.windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QCOMPARE(screen.palette().color(QPalette::Window).rgb(), Colours::White);
    screen.load();

    const auto *link = screen.findChild<LinkLabel *>(QStringLiteral("lblLink"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("http://brindlemoor.example/kesh/educat.php"));
    // Label3 ends at 720 + 4215 = 4935 twips, so the link begins one pixel inside its right edge
    // and reads on from its text.
    QCOMPARE(link->pos(), Twips::point(4920, 1200));
    QCOMPARE(link->size(), link->sizeHint()); // sized to its text
    QCOMPARE(link->palette().color(QPalette::WindowText).rgb(), qRgb(0, 0, 255));
    QVERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->font().pixelSize(), 16);
}

void TestFrmHelp::helpOpensTheScreenAndItsExitClosesIt()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.menuItem(QStringLiteral("Help"))->trigger();

    // The cast gives null for a window of another class as well as for none, so the next check
    // covers both.
    auto *screen = qobject_cast<frmhelp *>(fixture.frame.child(ChildKind::GeneralInformation));
    QVERIFY(screen);
    QVERIFY(fixture.holderOf(ChildKind::GeneralInformation)->isMaximized());
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf(ChildKind::GeneralInformation));
    // While the screen is up, the bar shows its single item in place of the frame's four.
    QCOMPARE(fixture.menuBarTexts(), QStringList{QStringLiteral("Exit")});
    // Opening it again leaves it as it is.
    QCOMPARE(fixture.frame.open(ChildKind::GeneralInformation), screen);

    // This is the screen's "Exit", found by the same text as the frame's: it leads back to the
    // welcome screen, and the empty list of ends below shows that the program was not ended.
    fixture.menuItem(QStringLiteral("Exit"))->trigger();
    QVERIFY(!fixture.frame.child(ChildKind::GeneralInformation));
    QVERIFY(fixture.frame.child(ChildKind::Welcome));
    QCOMPARE(fixture.menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    QVERIFY(fixture.platform.ends.isEmpty());
}

QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"

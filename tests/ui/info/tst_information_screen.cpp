// The general information screen: its layout, its link and its "Exit".
#include "appearance.h"
#include "colours.h"
#include "support.h"
#include "information_screen.h"
#include "link_label.h"
#include "maker.h"
#include "places.h"
#include "twips.h"

#include <QLabel>
#include <QTest>

// Colours are judged by the pixels drawn, not by the palette, so a style that ignored the palette
// would be noticed.
class TestInformationScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void labelsStandAtTheirPlaces_data();
    void labelsStandAtTheirPlaces();
    void linkIsSetUpOnLoad();
    void helpOpensTheScreenAndItsExitClosesIt();
};

// Whether each text fits its box is tst_texts' table.
void TestInformationScreen::labelsStandAtTheirPlaces_data()
{
    // The place columns come first because placeRow fills them before the row is handed back. Text
    // and italic are then streamed on in the order their columns are added here.
    addPlaceColumns();
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");

    placeRow("Label1", 720, 360, 7455, 255) << "1. This is   FREEWARE and may  be distributed without charge" << false;
    placeRow("Label3", 720, 1200, 4215, 375) << "2. Other software is available at:  " << false;
    placeRow("Label4", 720, 1800, 8055, 375) << "3. This program was designed by " + Maker::Name << false;
    placeRow("Label5", 720, 2400, 5415, 255) << "4. Direct all questions to:" << false;
    placeRow("Label6", 3360, 3480, 4215, 255) << Maker::Name << true;
    // Label7 runs down to 3840 + 495 = 4335 twips and Label8 starts at 4200, so these boxes
    // overlap on purpose of the layout and must not be moved apart.
    placeRow("Label7", 3360, 3840, 3015, 495) << Maker::Street << true;
    placeRow("Label8", 3360, 4200, 1575, 375) << Maker::CityLine << true;
    placeRow("Label9", 3360, 4560, 1935, 375) << Maker::Telephone << true;
}

void TestInformationScreen::labelsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, italic);

    FakeLinkOpener links;
    InformationScreen screen(links);
    screen.load();
    // Given the screen alone: the control and its expected place come from the current row.
    verifyPlace(&screen);
    auto *label = screen.findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), 16); // MS Sans Serif 12 pt
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QVERIFY(!label->font().underline());
    // Needs at least some of the text in the full colour, which the large bold letters give.
    QVERIFY(drawsColour(label, QColor(Colours::WindowText)));
}

void TestInformationScreen::linkIsSetUpOnLoad()
{
    FakeLinkOpener links;
    InformationScreen screen(links);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Help 1 -- General Information"));
    screen.load();
    // Pixel 5, 5 lies clear of the labels: the nearest, Label1, starts at 720, 360 twips, which is
    // pixel 48, 24.
    QCOMPARE(colourAt(&screen, {5, 5}), QColor(Colours::White));

    auto *link = screen.findChild<LinkLabel *>(QStringLiteral("lblLink"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("http://brindlemoor.example/kesh/educat.php"));
    // One pixel inside Label3, whose right edge is at 720 + 4215 = 4935 twips, so the address
    // follows on from that caption.
    QCOMPARE(link->pos(), Twips::point(4920, 1200));
    QCOMPARE(link->size(), link->sizeHint()); // sized to its text
    // Drawn in blue, on the screen's white.
    QVERIFY(drawsColour(link, QColor(0, 0, 255)));
    // The corner pixel lies outside the letters and shows what is behind them; a link with a
    // background of its own would fail.
    QCOMPARE(colourAt(link, {0, 0}), QColor(Colours::White));
    QVERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->font().pixelSize(), 16);
}

// Follows the way in by "Help" and out by "Exit", checking after each step which window is current
// and what the menu bar offers, since both change together.
void TestInformationScreen::helpOpensTheScreenAndItsExitClosesIt()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.menuItem(QStringLiteral("Help"))->trigger();

    auto *screen = fixture.frame.child<InformationScreen>();
    QVERIFY(screen);
    // Maximised, unlike the About box, which keeps its own size.
    QVERIFY(fixture.holderOf<InformationScreen>()->isMaximized());
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf<InformationScreen>());
    QCOMPARE(fixture.menuBarTexts(), QStringList{QStringLiteral("Exit")});
    // Opening it again leaves it as it is.
    QCOMPARE(fixture.frame.openInformation(), screen);

    // Looked up anew, because the bar now holds the screen's "Exit" and not the frame's.
    fixture.menuItem(QStringLiteral("Exit"))->trigger();
    QVERIFY(!fixture.frame.child<InformationScreen>());
    QVERIFY(fixture.frame.child<WelcomeScreen>());
    QCOMPARE(fixture.menuBarTexts(), (QStringList{"Help", "Start", "About", "Exit"}));
    // An entry here would mean that the frame's "Exit" had run and ended the program.
    QVERIFY(fixture.platform.ends.isEmpty());
}

QTEST_MAIN(TestInformationScreen)
#include "tst_information_screen.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The general information screen: its layout, its link and its "Exit".
#include "appearance.h"
#include "colours.h"
#include "information_screen.h"
#include "link_label.h"
#include "maker.h"
#include "places.h"
#include "support.h"
#include "twips.h"

#include <QLabel>
#include <QTest>

// The layout and link tests build the screen alone on a FakeLinkOpener and call load() before they
// look at it. The last test opens it from the frame's menu, to follow which window and which menu
// bar take over when it opens and when it closes.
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
    // The rows are written out by hand, as each needs a text and a style too. This column must be
    // called "control", since verifyPlace() fetches it by that name.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");

    // The runs of spaces belong to the caption and are compared as they stand.
    QTest::newRow("Label1") << QStringLiteral("Label1")
                            << "1. This is   FREEWARE and may  be distributed without charge"
                            << false;
    QTest::newRow("Label3") << QStringLiteral("Label3")
                            << "2. Other software is available at:  " << false;
    QTest::newRow("Label4") << QStringLiteral("Label4")
                            << "3. This program was designed by " + Maker::Name << false;
    QTest::newRow("Label5") << QStringLiteral("Label5") << "4. Direct all questions to:" << false;
    // The maker's name, street, city line and telephone are the labels in italics.
    QTest::newRow("Label6") << QStringLiteral("Label6") << Maker::Name << true;
    QTest::newRow("Label7") << QStringLiteral("Label7") << Maker::Street << true;
    QTest::newRow("Label8") << QStringLiteral("Label8") << Maker::CityLine << true;
    QTest::newRow("Label9") << QStringLiteral("Label9") << Maker::Telephone << true;
}

void TestInformationScreen::labelsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, italic);

    // Declared before the screen that is given it, so that it is destroyed after it.
    FakeLinkOpener links;
    InformationScreen screen(links);
    screen.load();
    verifyPlace(&screen, InformationScreen::ControlPlaces);
    auto *label = screen.findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // 12 points at 96 dots to the inch is 12 * 96 / 72 = 16 pixels.
    QCOMPARE(label->font().pixelSize(), 16); // MS Sans Serif 12 pt
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QVERIFY(!label->font().underline());
    QVERIFY(drawsColour(label, QColor(Colours::WindowText)));
}

void TestInformationScreen::linkIsSetUpOnLoad()
{
    FakeLinkOpener links;
    InformationScreen screen(links);
    // The title is there before load(), so the constructor sets it.
    QCOMPARE(screen.windowTitle(), QStringLiteral("Help 1 -- General Information"));
    screen.load();
    QCOMPARE(colourAt(&screen, {5, 5}), QColor(Colours::White));

    auto *link = screen.findChild<LinkLabel *>(QStringLiteral("lblLink"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("http://brindlemoor.example/kesh/educat.php"));
    QCOMPARE(link->size(), link->sizeHint()); // sized to its text
    // Drawn in blue, on the screen's white.
    QVERIFY(drawsColour(link, QColor(0, 0, 255)));
    // The link's corner pixel lies clear of its letters and shows the background.
    QCOMPARE(colourAt(link, {0, 0}), QColor(Colours::White));
    QVERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->font().pixelSize(), 16);
}

// "Exit" here belongs to the screen and not to the program: it brings the welcome screen and the
// frame's own menu back, and the run is not ended.
void TestInformationScreen::helpOpensTheScreenAndItsExitClosesIt()
{
    FrameFixture fixture;
    fixture.frame.load();
    fixture.menuItem(QStringLiteral("Help"))->trigger();

    auto *screen = fixture.frame.child<InformationScreen>();
    QVERIFY(screen);
    QVERIFY(fixture.holderOf<InformationScreen>()->isMaximized());
    QCOMPARE(fixture.frame.workspace()->currentSubWindow(), fixture.holderOf<InformationScreen>());
    // While the screen is current, its single item replaces the frame's own menu.
    QCOMPARE(fixture.menuBarTexts(), QStringList{QStringLiteral("Exit")});
    // Opening it again leaves it as it is.
    QCOMPARE(fixture.frame.openInformation(), screen);

    fixture.menuItem(QStringLiteral("Exit"))->trigger();
    QVERIFY(!fixture.frame.child<InformationScreen>());
    QVERIFY(fixture.frame.child<WelcomeScreen>());
    QVERIFY(fixture.showsOwnMenu());
    // The fake platform notes each request to end the program, so an empty list means that none
    // was made.
    QVERIFY(fixture.platform.ends.isEmpty());
}

QTEST_MAIN(TestInformationScreen)
#include "tst_information_screen.moc"

#include "support.h"
#include "text_fits.h"

#include "appearance.h"
#include "fonts.h"
#include "directions_screen.h"

#include <QFontInfo>
#include <QLabel>



class TextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void layoutFontsResolveToMetricCompatibleOnes_data();
    void layoutFontsResolveToMetricCompatibleOnes();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void theDirectionsStandWithOneOneAndThreeBlankLines();
};

void TextsTest::layoutFontsResolveToMetricCompatibleOnes_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("MS Sans Serif 8.25") << Fonts::msSansSerif(8.25) << "Liberation Sans" << 11;
    QTest::newRow("MS Sans Serif 13.5 bold") << Fonts::msSansSerif(13.5, Fonts::Bold) << "Liberation Sans" << 18;
    QTest::newRow("Times New Roman 48") << Fonts::timesNewRoman(48, Fonts::Bold | Fonts::Italic) << "Liberation Serif" << 64;
}

void TextsTest::layoutFontsResolveToMetricCompatibleOnes()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pixelSize(), pixels);
}

void TextsTest::everyTextFitsItsBox_data()
{
    addEveryWindowRows();
}

void TextsTest::everyTextFitsItsBox()
{
    QFETCH(WindowMaker, make);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    QVERIFY(!window->findChildren<QLabel *>().isEmpty());
    const QStringList misfits = textMisfits(window.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; ")));
}

void TextsTest::theDirectionsStandWithOneOneAndThreeBlankLines()
{
    DirectionsScreen directions;
    directions.load();
    const QString text = control<QLabel>(&directions, "Label1")->text();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], "Zandrel is an ancient game which may be played by two to four players.");
    QCOMPARE(lines[2], "The object of the game is to place three of your colored stones in a straight line and at the "
                       "same time, prevent opponents from achieving this object.");
    QCOMPARE(lines[4], "Each player picks a random stone, then clicks on a board space where the stone is to be placed.");
    QCOMPARE(lines[8], "A score pad is available to keep track of each player's wins.");
    for (int blank : {1, 3, 5, 6, 7})
        QVERIFY(lines[blank].isEmpty());
    QVERIFY(!text.contains(u'\n' + QString(u'\n')));
    QCOMPARE(directions.windowTitle(), "Help - Directions");
    QCOMPARE(control<QLabel>(&directions, "Label10")->text(), "Game Directions");
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"

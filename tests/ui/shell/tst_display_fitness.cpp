// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "display_fitness.h"

#include <QTest>

#include <limits>

// Scales and colour depths the program cannot draw at, caught before any window.
class TestDisplayFitness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once for each row of the slot with the same name and _data at its
    // end, so the two names must change together.
    void scaleFactorThatIsNoScaleIsDropped_data();
    void scaleFactorThatIsNoScaleIsDropped();
    void scalesAndDepthsOutsideTheRangeEndTheRun_data();
    void scalesAndDepthsOutsideTheRangeEndTheRun();
};

void TestDisplayFitness::scaleFactorThatIsNoScaleIsDropped_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<bool>("dropped");

    // The values to drop are those that parse as a number but cannot multiply a size: zero, a
    // negative and the non-finite ones.
    QTest::newRow("zero") << QByteArray("0") << true;
    QTest::newRow("negative") << QByteArray("-2") << true;
    QTest::newRow("not a number") << QByteArray("nan") << true;
    QTest::newRow("infinite") << QByteArray("inf") << true;
    QTest::newRow("minus infinite") << QByteArray("-inf") << true;
    // A scale, however large or small, is judged once the screen is known.
    QTest::newRow("a scale") << QByteArray("1.5") << false;
    // 1000 lies far outside the 0.5 to 8 that scaleProblem() accepts, yet it is left alone here,
    // since this step does not judge the range.
    QTest::newRow("an absurd scale") << QByteArray("1000") << false;
    // Qt passes over text that is no number, and an empty value, by itself.
    QTest::newRow("text") << QByteArray("abc") << false;
    // QByteArray() is null, while qgetenv() may give back an empty array that is not; == treats
    // the two as equal, so the comparison holds either way.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestDisplayFitness::scaleFactorThatIsNoScaleIsDropped()
{
    QFETCH(QByteArray, given);
    QFETCH(bool, dropped);

    qputenv("QT_SCALE_FACTOR", given);
    // The call takes no argument: it reads the variable from the process environment, so qputenv()
    // has to come first.
    const QByteArray line = DisplayFitness::dropMeaninglessScale();
    if (dropped) {
        QCOMPARE(line,
                 "Zandrel: QT_SCALE_FACTOR=" + given
                         + " is not a scale; the program draws at its usual size\n");
        // The message alone is not enough. Qt reads QT_SCALE_FACTOR itself when the GUI
        // application is made, so the variable must be gone by then.
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    } else {
        QCOMPARE(line, QByteArray());
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), given);
    }
    qunsetenv("QT_SCALE_FACTOR");
}

void TestDisplayFitness::scalesAndDepthsOutsideTheRangeEndTheRun_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QByteArray>("line"); // empty: the program draws

    QTest::newRow("usual") << 1.0 << 24 << QByteArray();
    // Both ends of the range belong to it. 0.5 and 8.0 are exact in binary, so these two rows do
    // not hang on rounding.
    QTest::newRow("the least scale") << 0.5 << 24 << QByteArray();
    QTest::newRow("the largest scale") << 8.0 << 24 << QByteArray();
    QTest::newRow("16-bit colour") << 1.0 << 16 << QByteArray();
    QTest::newRow("15-bit colour") << 1.0 << 15 << QByteArray();
    QTest::newRow("just below the least scale")
            << 0.49 << 24
            << QByteArray("Zandrel: the screen would be drawn at 0.49 times the usual size (S); "
                          "the program draws at 0.5 to 8 times\n");
    // 100000 / 96.0 is 1041.666..., shown as 1041.67. Written as 96, the division would be between
    // integers and give 1041.
    QTest::newRow("a font DPI of 100,000")
            << 100000 / 96.0 << 24
            << QByteArray("Zandrel: the screen would be drawn at 1041.67 times the usual size "
                          "(S); the program draws at 0.5 to 8 times\n");
    // Every ordering comparison with NaN is false, so a test such as "below 0.5 or above 8" would
    // let it through; this row holds the check to catching it.
    QTest::newRow("not a number") << std::numeric_limits<qreal>::quiet_NaN() << 24
                                  << QByteArray("Zandrel: the screen would be drawn at nan times "
                                                "the usual size (S); the program draws at 0.5 "
                                                "to 8 times\n");
    QTest::newRow("8-bit colour") << 1.0 << 8
                                  << QByteArray("Zandrel: the display \":1\" shows 8-bit colour; "
                                                "the program needs at least 15-bit colour\n");
}

void TestDisplayFitness::scalesAndDepthsOutsideTheRangeEndTheRun()
{
    QFETCH(qreal, scale);
    QFETCH(int, depth);
    QFETCH(QByteArray, line);

    // Each row strays in one value at most, so comparing the joined text also proves that the
    // other check stayed silent.
    const QByteArray got = DisplayFitness::depthProblem(depth, QStringLiteral(":1"))
            + DisplayFitness::scaleProblem(scale, QStringLiteral("S"));
    QCOMPARE(got, line);
}

// Both checks take plain values or the environment, so a QCoreApplication is enough and no display
// is needed.
QTEST_GUILESS_MAIN(TestDisplayFitness)
#include "tst_display_fitness.moc"

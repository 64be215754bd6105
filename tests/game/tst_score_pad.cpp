// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "score_pad.h"

#include <QTest>

// Checks the win counters of the four colours, which a ScorePad gives out as text. Wins go in one
// at a time through addWin(), and the tests compare the text from counter() afterwards. They cover
// the start at zero, growth in digits, independence of the colours and the reset.
class ScorePadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countersStartAtZero();
    void addingAWinCountsOnInShortestForm_data();
    void addingAWinCountsOnInShortestForm();
    void addingToOneColourLeavesTheOthers();
    void resettingSetsAllFourToZero();
};

void ScorePadTest::countersStartAtZero()
{
    const ScorePad pad;
    // Player numbers run from 1, so the loop includes the count itself.
    for (int n = 1; n <= PlayerColourCount; ++n)
        QCOMPARE(pad.counter(playerColour(n)), "0");
}

void ScorePadTest::addingAWinCountsOnInShortestForm_data()
{
    QTest::addColumn<int>("wins");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 to 1") << 1 << "1";
    QTest::newRow("9 to 10") << 10 << "10";
    QTest::newRow("99 to 100") << 100 << "100";
    // The text must carry no thousands separator.
    QTest::newRow("past a thousand") << 1001 << "1001";
}

void ScorePadTest::addingAWinCountsOnInShortestForm()
{
    QFETCH(int, wins);
    QFETCH(QString, shown);
    ScorePad pad;
    for (int i = 0; i < wins; ++i)
        pad.addWin(PlayerColour::Yellow);
    QCOMPARE(QString::fromStdString(pad.counter(PlayerColour::Yellow)), shown);
}

void ScorePadTest::addingToOneColourLeavesTheOthers()
{
    ScorePad pad;
    pad.addWin(PlayerColour::Green);
    pad.addWin(PlayerColour::Green);
    pad.addWin(PlayerColour::Blue);
    QCOMPARE(pad.counter(PlayerColour::Red), "0");
    QCOMPARE(pad.counter(PlayerColour::Green), "2");
    QCOMPARE(pad.counter(PlayerColour::Yellow), "0");
    QCOMPARE(pad.counter(PlayerColour::Blue), "1");
}

void ScorePadTest::resettingSetsAllFourToZero()
{
    ScorePad pad;
    for (int n = 1; n <= PlayerColourCount; ++n) {
        // The colours get 5, 10, 15 and 20 wins, so a counter that the reset missed would show a
        // number other than zero.
        for (int i = 0; i < n * 5; ++i)
            pad.addWin(playerColour(n));
    }
    pad.resetScores();
    for (int n = 1; n <= PlayerColourCount; ++n)
        QCOMPARE(pad.counter(playerColour(n)), "0");
}

QTEST_APPLESS_MAIN(ScorePadTest)
#include "tst_score_pad.moc"

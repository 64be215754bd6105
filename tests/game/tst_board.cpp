// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "board.h"

#include <QTest>

#include <set>

namespace {

// Checks how the spaces 0 to 71 lie on a grid of 11 rows and how a board holds stones on them. The
// expected place of a space is written out by hand in a table, and cellOf() is compared with it. A
// second test derives the octagon's shape by formula, and spaceAt() is then checked as the inverse
// of cellOf(). The remaining tests work on a fresh Board, placing stones through stoneOf(), and
// see that other spaces stay empty and that indices outside the range throw.
Stone stoneOf(PlayerColour colour)
{
    return {colour};
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIndexMapsToItsCell_data();
    void everyIndexMapsToItsCell();
    void spacesFillTheOctagonAndLeaveTheHole();
    void spaceAtFindsTheIndexOfEachCell();
    void placingReplacesWhateverTheSpaceHeld();
    void placingTheSameStoneTwiceKeepsIt();
    void clearingEmptiesEverySpace();
    void indicesOffTheBoardAreRefused();
};

// Index to cell, row by row: 0-11 lower arm, 12-23 upper, 24-35 left, 36-47 right,
// then the diagonal steps.
void BoardTest::everyIndexMapsToItsCell_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The position in the outer list is the row, and a pair is {column, index}: the second pair of
    // the first line puts space 13 at row 0, column 5.
    const std::vector<std::vector<std::pair<int, int>>> rows{
            {{4, 12}, {5, 13}, {6, 14}},
            {{3, 68}, {4, 15}, {5, 16}, {6, 17}, {7, 69}},
            {{2, 60}, {3, 61}, {4, 18}, {5, 19}, {6, 20}, {7, 62}, {8, 63}},
            {{1, 48}, {2, 49}, {3, 50}, {4, 21}, {5, 22}, {6, 23}, {7, 51}, {8, 52}, {9, 53}},
            {{0, 33}, {1, 30}, {2, 27}, {3, 24}, {7, 45}, {8, 42}, {9, 39}, {10, 36}},
            {{0, 34}, {1, 31}, {2, 28}, {3, 25}, {7, 46}, {8, 43}, {9, 40}, {10, 37}},
            {{0, 35}, {1, 32}, {2, 29}, {3, 26}, {7, 47}, {8, 44}, {9, 41}, {10, 38}},
            {{1, 54}, {2, 55}, {3, 56}, {4, 0}, {5, 1}, {6, 2}, {7, 57}, {8, 58}, {9, 59}},
            {{2, 64}, {3, 65}, {4, 3}, {5, 4}, {6, 5}, {7, 66}, {8, 67}},
            {{3, 70}, {4, 6}, {5, 7}, {6, 8}, {7, 71}},
            {{4, 9}, {5, 10}, {6, 11}},
    };
    for (int row = 0; row < int(rows.size()); ++row) {
        for (const auto &[column, index] : rows[std::size_t(row)])
            QTest::addRow("space %d", index) << index << row << column;
    }
}

void BoardTest::everyIndexMapsToItsCell()
{
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    QCOMPARE(cellOf(index), (Cell{row, column}));
}

void BoardTest::spacesFillTheOctagonAndLeaveTheHole()
{
    std::array<int, BoardGrid::Rows> perRow{};
    std::set<std::pair<int, int>> taken;
    for (int index = 0; index < SpaceCount; ++index) {
        const Cell cell = cellOf(index);
        // insert() reports false in second when the cell is already in the set, which is how two
        // indices with one cell show up.
        QVERIFY2(taken.insert({cell.row, cell.column}).second, "two spaces share a cell");
        const bool inHole = cell.row >= 4 && cell.row <= 6 && cell.column >= 4 && cell.column <= 6;
        QVERIFY2(!inHole, qPrintable(QStringLiteral("space %1 lies in the hole").arg(index)));
        // Corners are cut one cell per row: row r reaches |5 - column| <= 5 - max(0, |5 - r| - 1).
        const int reach = 5 - std::max(0, std::abs(5 - cell.row) - 1);
        // Row 0 gives 5 - (5 - 1) = 1, so columns 4 to 6; row 3 gives 5 - (2 - 1) = 4, so columns
        // 1 to 9; rows 4 to 6 reach the full 5.
        QVERIFY2(std::abs(5 - cell.column) <= reach,
                 qPrintable(QStringLiteral("space %1 lies in a cut corner").arg(index)));
        ++perRow[std::size_t(cell.row)];
    }
    // The counts add up to 72. The middle rows have 8 and not 11 because the hole takes three
    // cells from them.
    QCOMPARE(perRow, (std::array<int, BoardGrid::Rows>{3, 5, 7, 9, 8, 8, 8, 9, 7, 5, 3}));
}

void BoardTest::spaceAtFindsTheIndexOfEachCell()
{
    for (int index = 0; index < SpaceCount; ++index)
        QCOMPARE(spaceAt(cellOf(index)), std::optional<int>(index));
    // No space lies in a cut corner, in the hole, or in the rows just before 0 and just after 10;
    // the answer there is an empty optional, not an exception.
    QCOMPARE(spaceAt({0, 0}), std::nullopt);
    QCOMPARE(spaceAt({5, 5}), std::nullopt);
    QCOMPARE(spaceAt({-1, 4}), std::nullopt);
    QCOMPARE(spaceAt({11, 4}), std::nullopt);
}

void BoardTest::placingReplacesWhateverTheSpaceHeld()
{
    Board board;
    const Stone red = stoneOf(PlayerColour::Red);
    const Stone blue = stoneOf(PlayerColour::Blue);
    board.placeStone(40, red);
    board.placeStone(40, blue);
    QVERIFY(board.stoneAt(40).has_value());
    QCOMPARE(board.stoneAt(40)->colour, PlayerColour::Blue);
    for (int index = 0; index < SpaceCount; ++index) {
        if (index != 40)
            QVERIFY(!board.stoneAt(index).has_value());
    }
}

void BoardTest::placingTheSameStoneTwiceKeepsIt()
{
    Board board;
    const Stone green = stoneOf(PlayerColour::Green);
    board.placeStone(0, green);
    board.placeStone(0, green);
    QCOMPARE(board.stoneAt(0)->colour, PlayerColour::Green);
}

void BoardTest::clearingEmptiesEverySpace()
{
    Board board;
    // Steps of five fill spaces 0, 5 and so on up to 70, which touches all four arms and the
    // diagonal steps.
    for (int index = 0; index < SpaceCount; index += 5)
        board.placeStone(index, stoneOf(PlayerColour::Yellow));
    board.clearBoard();
    for (int index = 0; index < SpaceCount; ++index)
        QVERIFY(!board.stoneAt(index).has_value());
    // Clearing a board that is already empty must be harmless too.
    board.clearBoard();
    for (int index = 0; index < SpaceCount; ++index)
        QVERIFY(!board.stoneAt(index).has_value());
}

void BoardTest::indicesOffTheBoardAreRefused()
{
    Board board;
    // The two values stand directly outside the range 0 to 71.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cellOf(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cellOf(72));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.placeStone(72, stoneOf(PlayerColour::Red)));
}

QTEST_APPLESS_MAIN(BoardTest)
#include "tst_board.moc"

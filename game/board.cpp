// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "board.h"

#include <stdexcept>

namespace {

// Index to cell. The arms come first (lower, upper, left, right), then the diagonal steps.
constexpr std::array<Cell, SpaceCount> cells{{
        // 0-11: lower arm, rows 7 to 10, columns 4 to 6
        {7, 4},
        {7, 5},
        {7, 6},
        {8, 4},
        {8, 5},
        {8, 6},
        {9, 4},
        {9, 5},
        {9, 6},
        {10, 4},
        {10, 5},
        {10, 6},
        // 12-23: upper arm, rows 0 to 3
        {0, 4},
        {0, 5},
        {0, 6},
        {1, 4},
        {1, 5},
        {1, 6},
        {2, 4},
        {2, 5},
        {2, 6},
        {3, 4},
        {3, 5},
        {3, 6},
        // 24-35: left arm, column by column from 3 out to 0, each top to bottom
        {4, 3},
        {5, 3},
        {6, 3},
        {4, 2},
        {5, 2},
        {6, 2},
        {4, 1},
        {5, 1},
        {6, 1},
        {4, 0},
        {5, 0},
        {6, 0},
        // 36-47: right arm, column by column from 10 in to 7
        {4, 10},
        {5, 10},
        {6, 10},
        {4, 9},
        {5, 9},
        {6, 9},
        {4, 8},
        {5, 8},
        {6, 8},
        {4, 7},
        {5, 7},
        {6, 7},
        // 48-53: row 3; 54-59: row 7
        {3, 1},
        {3, 2},
        {3, 3},
        {3, 7},
        {3, 8},
        {3, 9},
        {7, 1},
        {7, 2},
        {7, 3},
        {7, 7},
        {7, 8},
        {7, 9},
        // 60-63: row 2; 64-67: row 8
        {2, 2},
        {2, 3},
        {2, 7},
        {2, 8},
        {8, 2},
        {8, 3},
        {8, 7},
        {8, 8},
        // 68-69: row 1; 70-71: row 9
        {1, 3},
        {1, 7},
        {9, 3},
        {9, 7},
}};

void checkIndex(int index)
{
    if (index < 0 || index >= SpaceCount)
        throw std::out_of_range("board space index out of range");
}

} // namespace

Cell cellOf(int index)
{
    checkIndex(index);
    return cells[static_cast<std::size_t>(index)];
}

std::optional<int> spaceAt(Cell cell)
{
    for (int index = 0; index < SpaceCount; ++index) {
        if (cells[static_cast<std::size_t>(index)] == cell)
            return index;
    }
    return std::nullopt;
}

void Board::placeStone(int index, const Stone &stone)
{
    checkIndex(index);
    m_spaces[static_cast<std::size_t>(index)] = stone;
}

void Board::clearBoard()
{
    for (auto &space : m_spaces)
        space.reset();
}

const std::optional<Stone> &Board::stoneAt(int index) const
{
    checkIndex(index);
    return m_spaces[static_cast<std::size_t>(index)];
}

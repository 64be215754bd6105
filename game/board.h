// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "stone.h"

#include <array>
#include <optional>

constexpr int SpaceCount = 72;

struct Cell
{
    int row;
    int column;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// The 11 x 11 grid of cells the spaces sit on, the hole and the cut corners included.
// Where its cells sit in the board window is the window's own business (board_grid.h).
namespace BoardGrid {
constexpr int Rows = 11;
constexpr int Columns = 11;

constexpr bool contains(Cell cell)
{
    return cell.row >= 0 && cell.row < Rows && cell.column >= 0 && cell.column < Columns;
}
} // namespace BoardGrid

// The row and column of space 0 to 71.
Cell cellOf(int index);

// The space at a cell, or nothing for the hole, the cut corners and cells off the grid.
std::optional<int> spaceAt(Cell cell);

// The 72 spaces and what each shows. No rules: any stone goes on any space.
class Board
{
public:
    // The space takes a copy of the stone, whatever it held before.
    void placeStone(int index, const Stone &stone);

    // Every space becomes empty, on the empty background.
    void clearBoard();

    // The stone on a space, or nothing when it is empty.
    const std::optional<Stone> &stoneAt(int index) const;

private:
    std::array<std::optional<Stone>, SpaceCount> m_spaces;
};

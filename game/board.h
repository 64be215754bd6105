#pragma once

#include "stone.h"

#include <array>
#include <cstdint>
#include <optional>

constexpr int SpaceCount = 72;

struct Cell {
    int row;
    int column;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// A rectangle in twips, from the top-left of the board window's client area.
struct TwipsRect {
    int x;
    int y;
    int width;
    int height;

    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// The 11 x 11 grid the spaces sit on. Each space is 15 twips bigger than the grid step,
// so neighbouring borders coincide.
namespace BoardGrid {
constexpr int Rows = 11;
constexpr int Columns = 11;
constexpr int Left = 3360;
constexpr int Top = 1800;
constexpr int Step = 480;
constexpr int SpaceSize = 495;

constexpr TwipsRect placeOf(Cell cell)
{
    return {Left + Step * cell.column, Top + Step * cell.row, SpaceSize, SpaceSize};
}
} // namespace BoardGrid

// The row and column of space 0 to 71.
Cell CellOf(int index);

// The space at a cell, or nothing for the hole, the cut corners and cells off the grid.
std::optional<int> spaceAt(Cell cell);

// An empty space shows this background colour (black).
constexpr std::uint32_t EmptySpaceColour = 0x000000;

// The 72 spaces and what each shows. No rules: any stone goes on any space.
class Board
{
public:
    // The space takes a copy of the stone, whatever it held before.
    void PlaceStone(int index, const Stone &stone);

    // Every space becomes empty, on the empty background.
    void ClearBoard();

    // The stone on a space, or nothing when it is empty.
    const std::optional<Stone> &stoneAt(int index) const;

private:
    std::array<std::optional<Stone>, SpaceCount> m_spaces;
};

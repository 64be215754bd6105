// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "board.h"
#include "colours.h"
#include "twips.h"

#include <QRect>

// Where the cells of the grid (board.h) sit in the board window, in twips from the
// top-left of its client area. Each space is 15 twips (a pixel) bigger than the grid
// step, so neighbouring borders coincide.
namespace BoardGrid {
constexpr int Left = 3360;
constexpr int Top = 1800;
constexpr int Step = 480;
constexpr int SpaceSize = 495;

inline QRect placeOf(Cell cell)
{
    return Twips::rect(Left + Step * cell.column, Top + Step * cell.row, SpaceSize, SpaceSize);
}

// An empty space shows this background colour.
constexpr QRgb EmptySpaceColour = Colours::Black;
} // namespace BoardGrid

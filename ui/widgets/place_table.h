// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "twips.h"

#include <QRect>

#include <span>

class QWidget;

// A control's place as the layout gives it, in twips from the top-left of its container
// (the window, or the frame that holds it). Each window keeps its controls' places in one
// table and builds itself from it.
struct ControlPlace
{
    // How a control takes its size: the table's, or its own (a link label fits its text,
    // and only its place comes from the table).
    enum Sizing { TableSize, OwnSize };

    const char *name;
    int x;
    int y;
    int width;
    int height;
    Sizing sizing = TableSize;

    // Left to right, in logical pixels.
    QRect pixels() const { return Twips::rect(x, y, width, height); }
};

using PlaceTable = std::span<const ControlPlace>;

namespace Places {

// The row of the control named; a name the table lacks is a fault of the program.
const ControlPlace &of(PlaceTable table, const char *name);

// Where something whose left-to-right place is `place` stands in a container `width` pixels
// wide. Right to left, the `unit` it belongs to (the control itself, or a picture made of
// several controls, which is not mirrored within) is mirrored within the container: its x
// becomes the width minus x minus its width, and the control keeps its place in the unit.
QRect laidOut(QRect place, QRect unit, int width, Qt::LayoutDirection direction);

// The one placement of every control: puts it at its place, mirrored within its container
// while the container lays out right to left, and keeps it there as the container changes
// its size or direction (and, for a control of its own size, as it changes its size).
void place(QWidget *control, QRect place, QRect unit, ControlPlace::Sizing sizing);
// A control at its table row, found by its objectName.
void place(QWidget *control, PlaceTable table);

// How far the controls placed in the container reach, left to right: the size that shows
// them all.
QSize extent(const QWidget *container);

} // namespace Places

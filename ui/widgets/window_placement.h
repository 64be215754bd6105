// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QRect>

class QWidget;

// Where a top-level window goes: its whole frame, title bar and borders included, on the
// screen's available area, so that none of it is out of reach on a small screen.
namespace WindowPlacement {

// The frame moved as little as needed to lie inside the area. Along a side where it is
// larger than the area, it starts where the area starts, so its title bar and its top-left
// controls stay on the screen.
QRect keptInside(QRect frame, const QRect &area);

// Centres the window's frame on the available area of its screen, kept inside it, when it
// shows, once more when the window manager has told the size of its border, and again
// when the program changes its size, until the user moves it.
void centreOnScreen(QWidget *window);

} // namespace WindowPlacement

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QFont>
#include <QString>

// What the layout's two fonts, MS Sans Serif and Times New Roman, are on this system: one
// source file per system (fonts_posix.cpp, fonts_windows.cpp), chosen by the build.
namespace SystemFonts {
// The families that draw the layout's MS Sans Serif and Times New Roman.
QString sansFamily();
QString serifFamily();
// Maps names the system lacks to installed faces with the same metrics. Before any widget
// exists.
void installSubstitutions();
// What every font of the layout needs on this system besides its family, size and style.
void adjust(QFont &font);
// Whether this system's faces are Windows' (the font table's Windows column) or those
// Debian packages install.
bool hasWindowsFaces();
} // namespace SystemFonts

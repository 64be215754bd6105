// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QFont>

// Fonts by their point size at 96 dots per inch, set in pixels so the text keeps its
// proportion to the twips layout whatever the screen's logical DPI.
namespace Fonts {
enum Style { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont msSansSerif(double points, int style = Regular);
QFont timesNewRoman(double points, int style = Regular);

// Maps the layout's font names to installed ones with the same metrics. Call before any
// widget exists.
void installSubstitutions();
} // namespace Fonts

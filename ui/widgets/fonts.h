// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QFont>
#include <QString>

// Fonts by their point size at 96 dots per inch, set in pixels so the text keeps its
// proportion to the twips layout whatever the screen's logical DPI.
namespace Fonts {
// Names: a text that stays in Latin letters in every language (a name, an address), drawn
// in the layout's own font whatever the language, as its box was measured for it.
enum Style { Regular = 0, Bold = 1, Italic = 2, Underline = 4, Names = 8 };

QFont msSansSerif(double points, int style = Regular);
QFont timesNewRoman(double points, int style = Regular);

// The faces that stand in for the layout's two fonts in a language whose letters they
// lack, as this system names them: both empty for the languages written in Latin or
// Cyrillic letters, which keep the layout's fonts.
struct Faces
{
    QString sans;
    QString serif;
    // The Debian package that has them; empty on Windows, whose own faces they are.
    QString package;
};
Faces facesFor(const QString &language);

// Maps the layout's font names to installed ones with the same metrics, and draws the
// texts of the language ("ja", "zh_CN"...; empty for English) in its own faces from now
// on, the program's default font included. Call before any widget exists.
void installFor(const QString &language);
} // namespace Fonts

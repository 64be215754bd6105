// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "fonts.h"
#include "system_fonts.h"

#include <QtMath>

namespace {

QFont make(const QString &family, double points, int style)
{
    QFont font(family);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(style & Fonts::Bold);
    font.setItalic(style & Fonts::Italic);
    font.setUnderline(style & Fonts::Underline);
    SystemFonts::adjust(font);
    return font;
}

} // namespace

QFont Fonts::msSansSerif(double points, int style)
{
    return make(SystemFonts::sansFamily(), points, style);
}

QFont Fonts::timesNewRoman(double points, int style)
{
    return make(SystemFonts::serifFamily(), points, style);
}

void Fonts::installSubstitutions()
{
    SystemFonts::installSubstitutions();
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "fonts.h"

#include <QtMath>

namespace {

QFont make(const QString &family, double points, int style)
{
    QFont font(family);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(style & Fonts::Bold);
    font.setItalic(style & Fonts::Italic);
    font.setUnderline(style & Fonts::Underline);
    return font;
}

} // namespace

QFont Fonts::msSansSerif(double points, int style)
{
    return make(QStringLiteral("MS Sans Serif"), points, style);
}

QFont Fonts::timesNewRoman(double points, int style)
{
    return make(QStringLiteral("Times New Roman"), points, style);
}

void Fonts::installSubstitutions()
{
    // Without these, both fall back to DejaVu, which is too wide for the layout's boxes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

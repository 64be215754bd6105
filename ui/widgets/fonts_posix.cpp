// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_fonts.h"

QString SystemFonts::sansFamily()
{
    return QStringLiteral("MS Sans Serif");
}

QString SystemFonts::serifFamily()
{
    return QStringLiteral("Times New Roman");
}

void SystemFonts::installSubstitutions()
{
    // Without these, both fall back to DejaVu, which is too wide for the layout's boxes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void SystemFonts::adjust(QFont &)
{
    // fontconfig's own hinting (slight, by default) is what the layout was measured with.
}

bool SystemFonts::hasWindowsFaces()
{
    return false;
}

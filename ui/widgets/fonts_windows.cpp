// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_fonts.h"

#include <qt_windows.h>

QString SystemFonts::sansFamily()
{
    // MS Sans Serif was the system's own dialog face; today's is the message font, as the
    // user's settings give it (Segoe UI on Windows 10 and 11, Tahoma under Wine). The
    // original's bitmap face is not asked for: it has no outline to scale.
    static const QString family = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)
            && metrics.lfMessageFont.lfFaceName[0])
            return QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
        return QStringLiteral("Tahoma");
    }();
    return family;
}

QString SystemFonts::serifFamily()
{
    return QStringLiteral("Times New Roman");
}

void SystemFonts::installSubstitutions()
{
    // Windows has both faces.
}

void SystemFonts::adjust(QFont &font)
{
    // Qt's GDI engine draws a face without grey levels at the sizes its 'gasp' table marks
    // for black and white (Liberation Sans from 9 to 17 pixels, Tahoma from 9 to 16), and
    // there a one-pixel stem that falls between pixel centres gets no pixel at all: under
    // Wine, Liberation Sans at 11 pixels loses every capital I, Wine's Tahoma Bold at 16
    // pixels the stems of its C, E, F and L. Vertical hinting goes through DirectWrite,
    // which draws every size with grey levels and keeps the design's widths, as
    // fontconfig's slight hinting does on Linux, where the layout was measured.
    font.setHintingPreference(QFont::PreferVerticalHinting);
}

bool SystemFonts::hasWindowsFaces()
{
    return true;
}

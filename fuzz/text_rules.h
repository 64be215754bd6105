// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// What the text fuzz targets hold the readers to: a broken rule stops the run at once, so
// libFuzzer keeps the input that broke it.
#pragma once

#include <QChar>

namespace FuzzRules {

inline void require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

// The blanks and line ends of agree.dat and license.txt.
inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

inline bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace FuzzRules

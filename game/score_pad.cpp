// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "score_pad.h"

#include <charconv>
#include <cstdlib>

namespace {

std::size_t slotOf(PlayerColour colour)
{
    // Colours count from 1 and slots from 0, so Blue, 4, uses slot 3.
    return static_cast<std::size_t>(colour) - 1;
}

} // namespace

void ScorePad::addWin(PlayerColour colour)
{
    std::string &counter = m_counters.at(slotOf(colour));
    // The text is the only store: "9" is read as 9 and goes back as "10".
    const double sum = std::strtod(counter.c_str(), nullptr) + 1;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, sum);
    // to_chars writes no closing zero, so result.ptr marks the end.
    counter.assign(text, result.ptr);
}

void ScorePad::resetScores()
{
    m_counters.fill("0");
}

const std::string &ScorePad::counter(PlayerColour colour) const
{
    return m_counters.at(slotOf(colour));
}

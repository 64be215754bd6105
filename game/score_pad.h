// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "player_colour.h"

#include <array>
#include <string>

// Four win counters, one per colour, counted by hand. Each is kept as the text it shows.
class ScorePad
{
public:
    // The counter's text read as a number, plus one, written back in its shortest form.
    void addWin(PlayerColour colour);
    // All four back to "0".
    void resetScores();

    const std::string &counter(PlayerColour colour) const;

private:
    std::array<std::string, PlayerColourCount> m_counters{"0", "0", "0", "0"};
};

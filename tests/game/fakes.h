// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "clock.h"
#include "random_source.h"

#include <deque>
#include <string>

class FixedClock final : public Clock
{
public:
    std::string time = "12:00:00";
    std::string timeText() const override { return time; }
};

// Hands out the draws it was given, and counts what was taken.
class ScriptedRandom final : public RandomSource
{
public:
    std::deque<double> draws;
    int taken = 0;

    double next() override
    {
        ++taken;
        if (draws.empty())
            return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "clock.h"
#include "random_source.h"
#include "turn_state.h"

// What a board's game plays with: the shared turn state and the platform's clock and
// generator, all living for the whole run.
struct BoardServices
{
    TurnState &shared;
    const Clock &clock;
    RandomSource &random;
};

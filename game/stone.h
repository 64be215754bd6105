// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "player_colour.h"

// A stone: whose it is. What it looks like is the window's business.
struct Stone
{
    PlayerColour colour;
};

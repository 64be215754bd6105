// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "picture.h"
#include "player_colour.h"

// A stone: the picture shown for a player, and that player's colour.
struct Stone
{
    PlayerColour colour;
    PictureHandle picture;
};

#pragma once

#include "picture.h"
#include "player_colour.h"

// A stone: the picture shown for a player, and that player's colour.
struct Stone {
    PlayerColour colour;
    PictureHandle picture;
};

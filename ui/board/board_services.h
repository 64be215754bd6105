#pragma once

#include "clock.h"
#include "module1.h"
#include "picture.h"
#include "random_source.h"

#include <string>

// What a board window plays with: the shared turn state and the platform's clock,
// generator and picture loader, all living for the whole run.
struct BoardServices {
    Module1 &shared;
    const Clock &clock;
    RandomSource &random;
    PictureLoader &pictures;
    std::string applicationDirectory;
};

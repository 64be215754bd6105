#pragma once

#include <cstdint>

// The turn state that all windows share. One instance lives for the whole run and is
// handed to whoever needs it.
struct Module1 {
    std::int16_t CurrentPlayer = 1; // 1 to 4
    int PlayerCount = 2;            // 2, 3 or 4
};

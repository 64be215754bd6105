/*
 * Checks and converts player numbers to colours, and looks up each colour's stone picture name.
 */
#include "player_colour.h"

#include <array>
#include <stdexcept>

namespace {

// Player n uses stone file n + 1.
constexpr std::array<std::string_view, PlayerColourCount> stoneFiles{
    "stone2.bmp",
    "stone3.bmp",
    "stone4.bmp",
    "stone5.bmp",
};

} // namespace

PlayerColour playerColour(int number)
{
    if (number < 1 || number > PlayerColourCount)
        throw std::out_of_range("player number out of range");
    return static_cast<PlayerColour>(number);
}

std::string_view stoneFileOf(PlayerColour colour)
{
    // Red, 1, takes slot 0, "stone2.bmp"; at() throws for a colour outside the table.
    return stoneFiles.at(static_cast<std::size_t>(colour) - 1);
}

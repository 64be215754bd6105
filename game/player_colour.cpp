#include "player_colour.h"

#include <array>
#include <stdexcept>

namespace {

struct PlayerEntry {
    std::string_view caption;
    std::string_view stoneFile;
};

// Player n uses stone file n + 1.
constexpr std::array<PlayerEntry, PlayerColourCount> entries{{
    {"Player:   RED", "stone2.bmp"},
    {"Player:   GREEN", "stone3.bmp"},
    {"Player:   YELLOW", "stone4.bmp"},
    {"Player:   BLUE", "stone5.bmp"},
}};

const PlayerEntry &entryOf(PlayerColour colour)
{
    return entries.at(static_cast<std::size_t>(colour) - 1);
}

} // namespace

PlayerColour playerColour(int number)
{
    if (number < 1 || number > PlayerColourCount)
        throw std::out_of_range("player number out of range");
    return static_cast<PlayerColour>(number);
}

std::string_view captionOf(PlayerColour colour)
{
    return entryOf(colour).caption;
}

std::string_view stoneFileOf(PlayerColour colour)
{
    return entryOf(colour).stoneFile;
}

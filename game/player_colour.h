#pragma once

#include <string_view>

// The four players in turn order; the number is the player's number 1 to 4.
enum class PlayerColour : int { Red = 1, Green = 2, Yellow = 3, Blue = 4 };

constexpr int PlayerColourCount = 4;

// The player with the given number, 1 to 4.
PlayerColour playerColour(int number);

// The name of the stone picture beside the program ("stone2.bmp").
std::string_view stoneFileOf(PlayerColour colour);

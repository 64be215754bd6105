#pragma once

#include "board.h"
#include "board_services.h"
#include "picture.h"
#include "stone.h"

#include <string>

// Whose turn it is, how many play, and the current stone with its caption.
class Turns
{
public:
    // Starts with the stored red stone and RED's caption; the turn is the services' shared one.
    Turns(Board &board, BoardServices services, PictureHandle storedRedStone);

    // The board window has just been made: RED to play, two players, a clear board.
    void openBoard();
    void setPlayerCount(int count);
    // Draws the first player from the clock's seconds, shows its stone, clears the board.
    // Throws PictureLoadError when the stone file cannot be loaded, and then changes
    // nothing: the turn, the stone, its caption and the board stay as they were.
    void startGame();
    // Passes the turn on, wrapping to RED. Throws PictureLoadError like startGame, and
    // then leaves the turn where it was.
    void nextPlayer();

    // The stone a click puts down: the picture shown now, with the colour it was shown for.
    const Stone &currentStone() const { return m_current; }
    const std::string &caption() const { return m_caption; }

private:
    // Loads the player's stone; only once it is loaded does that player become the current
    // one, with the stone and its caption.
    void showStoneOf(std::int16_t player);

    Board &m_board;
    BoardServices m_services;
    Stone m_current;
    std::string m_caption;
};

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "board.h"
#include "board_services.h"
#include "stone.h"

#include <string>

// Whose turn it is, how many play, and the current stone.
//
// The turn moves in two steps: the game picks the player (drawFirstPlayer, nextInTurn),
// then the move is made for that player (startGame, nextPlayer). In between, the board
// window loads the player's stone picture; when it cannot, it makes no move, and the game
// stays exactly as it was.
class Turns
{
public:
    // Starts with RED's stone; the turn is the services' shared one.
    Turns(Board &board, BoardServices services);

    // The board window has just been made: RED to play, two players, a clear board.
    void openBoard();
    void setPlayerCount(int count);

    // Who starts a new game: one draw for each second of the clock's time, the last one
    // kept; RED when there is none. Takes the draws, and changes nothing else.
    PlayerColour drawFirstPlayer();
    // Who gets the next stone: the player after the current one, wrapping to RED.
    PlayerColour nextInTurn() const;

    // The player drawn starts: theirs is the stone, and the board clears.
    void startGame(PlayerColour first);
    // The turn passes to that player, with the stone.
    void nextPlayer(PlayerColour next);

    // The stone a click puts down, of the colour of the player whose turn it is.
    const Stone &currentStone() const { return m_current; }
    // Whether a game was started since the board opened; before, the stones are RED's and
    // "Get a Stone" already passes the turn.
    bool gameRunning() const { return m_gameRunning; }

private:
    void makeCurrent(PlayerColour colour);

    Board &m_board;
    BoardServices m_services;
    Stone m_current;
    bool m_gameRunning = false;
};

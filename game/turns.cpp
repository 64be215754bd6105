// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "turns.h"

#include <charconv>
#include <cmath>

namespace {

// The last two characters of "hh:mm:ss" as a number; 0 when they are not digits.
int secondsOf(const std::string &timeText)
{
    if (timeText.size() < 2)
        return 0;
    int seconds = 0;
    const char *first = timeText.data() + timeText.size() - 2;
    const char *last = timeText.data() + timeText.size();
    const auto [end, error] = std::from_chars(first, last, seconds);
    // Parsing stops at the first character that is not a digit, so "5x" would count as 5 without
    // the end check; "-5" parses whole and is refused by its sign.
    return (error == std::errc() && end == last && seconds >= 0) ? seconds : 0;
}

} // namespace

Turns::Turns(Board &board, BoardServices services)
    : m_board(board)
    , m_services(services)
    , m_current{PlayerColour::Red}
{ }

void Turns::openBoard()
{
    m_services.shared.m_currentPlayer = 1;
    m_services.shared.m_playerCount = 2;
    m_board.clearBoard();
    m_gameRunning = false;
}

void Turns::setPlayerCount(int count)
{
    m_services.shared.m_playerCount = count;
}

PlayerColour Turns::drawFirstPlayer()
{
    int first = 1;
    const int draws = secondsOf(m_services.clock.timeText());
    for (int i = 0; i < draws; ++i) {
        const double r = m_services.random.next();
        // With three players, r = 0.7 gives floor(2.1) + 1 = 3. Each pass overwrites the last, so
        // only the final draw decides.
        first = static_cast<int>(std::floor(r * m_services.shared.playerCount()) + 1);
    }
    return playerColour(first);
}

PlayerColour Turns::nextInTurn() const
{
    const TurnState &shared = m_services.shared;
    // Greater-than also wraps a player left above a lowered count: player 4 with two playing gives
    // 5 > 2, so 1.
    return playerColour(
            shared.currentPlayer() + 1 > shared.playerCount() ? 1 : shared.currentPlayer() + 1);
}

void Turns::startGame(PlayerColour first)
{
    makeCurrent(first);
    m_board.clearBoard();
    m_gameRunning = true;
}

void Turns::nextPlayer(PlayerColour next)
{
    makeCurrent(next);
}

void Turns::makeCurrent(PlayerColour colour)
{
    // The shared number and the stone change together here, so the turn other windows read matches
    // the stone a click puts down.
    m_services.shared.m_currentPlayer = static_cast<std::int16_t>(colour);
    m_current = Stone{colour};
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <cstdint>

// The turn state that all windows share. One instance lives for the whole run and is
// handed to whoever needs it; everyone reads it, and only the turns change it.
class TurnState
{
public:
    std::int16_t currentPlayer() const { return m_currentPlayer; } // 1 to 4
    int playerCount() const { return m_playerCount; } // 2, 3 or 4

private:
    friend class Turns;

    std::int16_t m_currentPlayer = 1;
    int m_playerCount = 2;
};

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "clock.h"

#include <chrono>
#include <ctime>

std::string SystemClock::timeText() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // Standard C's own, on every system: the program asks the time on one thread only, and
    // copies the answer before anything else could ask.
    const std::tm local = *std::localtime(&now);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "clock.h"

#include <chrono>
#include <ctime>

std::string SystemClock::timeText() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills this caller's own tm, where localtime would hand out a shared one.
    localtime_r(&now, &local);
    // Eight characters and the closing zero fit.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

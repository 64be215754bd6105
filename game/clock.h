// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <string>

// The time of day as text.
class Clock
{
public:
    virtual ~Clock() = default;

    // "hh:mm:ss", two digits each.
    virtual std::string timeText() const = 0;
};

// The local wall clock.
class SystemClock final : public Clock
{
public:
    std::string timeText() const override;
};

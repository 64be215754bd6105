// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "process_start.h"

// Windows starts a program with its standard handles, limits and services as it should
// have them: there is nothing to put right.
QByteArray ProcessStart::prepare()
{
    return {};
}

void ProcessStart::limitWaitForDisplay(const QByteArray &) { }

void ProcessStart::applicationMade() { }

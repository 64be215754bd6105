// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// The full path of the first system information tool (hardinfo, kinfocenter,
// gnome-system-monitor, in that order) that PATH finds as a program one may run; empty
// when none is installed. PATH is read at each call.
QString findSystemInfoTool();

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "folder_files.h"
#include "result.h"

#include <QString>

// The folder that holds the running program, whatever its name is made of; on Linux it is
// reached through a descriptor held open for the whole run, so that it is found even when it
// is moved or renamed meanwhile. Fails with the message to show when it cannot be told or
// opened. Call it once the application object is made.
Result<FolderPath> programFolder();

// The folder for the user's own files of this program: on Linux by the XDG base directory
// rules, on Windows "Zandrel" in the user's roaming application data. Empty when the user
// has none.
QString userDataFolder();

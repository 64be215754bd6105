// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "system_files.h"

// Reads an opened file from its start, at most limit bytes of it, when the descriptor is an
// ordinary file's: anything else is refused unread, as a pipe could keep the read waiting
// and a device might never end.
SystemFiles::FileRead readOpenedFile(int descriptor, qint64 limit);

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "folder_files.h"
#include "result.h"

#include <QByteArray>

// The folder, opened and held open for the rest of the run, and reached through its
// descriptor (/proc/self/fd/<n>): a path Qt can take, whatever bytes the folder's own name
// is made of, that leads to the folder even when it is moved or renamed. Fails with the
// system's reason.
Result<FolderPath> holdFolderOpen(const QByteArray &folder);

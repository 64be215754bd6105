// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// Writes an executable shell script, folder/name (the folder made if need be), that
// records the arguments it was started with in the mark file. The path, or empty when it
// cannot be written.
QString writeStubProgram(const QString &folder, const QString &name, const QString &mark);

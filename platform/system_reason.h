// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// The reason for a failure the system reports by its error number (errno on Linux,
// GetLastError() on Windows), as the program's own words in the user's language: the
// numbers a file or folder of the program can meet each have a sentence in the catalogue.
// Any other number is named by the system's code for it ("EHOSTDOWN"), followed by the
// system's own text only while the program speaks English: a translated message never holds
// a sentence in another language.
QString systemReason(int error);

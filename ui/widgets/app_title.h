// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QString>

// The application title: the frame's caption, and the title of every message box.
inline const QString ApplicationTitle = QStringLiteral("Zandrel");

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

// How the desktop knows the program: its name, the desktop entry it belongs to and the icon
// of every window. Called once the application object exists, before any window.
void setUpProgramIdentity();

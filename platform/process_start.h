// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>

// What the program does about the process it was started as, around making the application
// object; each system's own file says what that system needs.
namespace ProcessStart {

// First thing in main(), before Qt or any library opens a file or starts a thread. On
// Linux: closed standard streams opened on /dev/null, the resource limits raised, a
// file-size limit that fails a write rather than ending the run, a plain end when memory
// runs out, no session bus started where there is none, and no runtime folder made under
// /tmp while Qt starts. The line to write on standard error, ending with status 1, when the
// program cannot run; empty when it can.
QByteArray prepare();

// Once the application object is made: what prepare() held back for Qt's start is let go.
void applicationMade();

} // namespace ProcessStart

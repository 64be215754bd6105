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
// runs out, no session bus started where there is none, no runtime folder made under /tmp
// while Qt starts, and output that nobody reads dropped rather than ending the run. The line to
// write on standard error, ending with status 1, when the program cannot run; empty when it can.
QByteArray prepare();

// Just before the application object is made: when the display does not answer within
// DisplayAnswerSeconds (an X server that is stopped, a socket that takes the connection and
// never replies), the line is written on standard error and the run ends with status 1,
// as for a display that is not there. Where the display cannot keep the program waiting
// (Windows), nothing is done.
constexpr unsigned DisplayAnswerSeconds = 6;
void limitWaitForDisplay(const QByteArray &line);

// Once the application object is made: what prepare() held back for Qt's start is let go,
// and the display's wait is no longer limited.
void applicationMade();

} // namespace ProcessStart

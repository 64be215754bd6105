// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QString>

// When the system will not make a thread (a limit on the user's processes, ulimit -u, is
// reached), Qt says so and then waits for that thread for ever: the one that reads the
// display's events while the application object is made, or a helper of the painter
// later, with the window half drawn. The run ends instead, with a line and status 1; no
// message box, as it could not be drawn.
namespace ThreadFailure {

// The line to write on standard error when Qt's message says that a thread could not be
// made ("QThread::start: Thread creation error (reason)"); empty for any other message.
QByteArray lineFor(const QString &message);

// Writes the line and ends the run with status 1 when the message is such a one.
void endIfSo(const QString &message);

// From now on, for the rest of the run, Qt's messages are watched for such a one; every
// message goes on to the handler that was there before.
void watch();

} // namespace ThreadFailure

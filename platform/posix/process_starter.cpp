// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "process_starter.h"

#include "process_setup.h"

#include <QProcess>

// Starts a program detached and without arguments, with SIGXFSZ back at its default action for the
// start; an empty name gives false.
bool DetachedProcessStarter::start(const QString &program)
{
    if (program.isEmpty())
        return false;
    const DefaultFileSizeSignalForChildren asBorn;
    return QProcess::startDetached(program, {});
}

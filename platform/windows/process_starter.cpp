// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "process_starter.h"

#include <QProcess>

#include <windows.h>

bool DetachedProcessStarter::start(const QString &program)
{
    if (program.isEmpty())
        return false;
    // A program of its own, in a normal window that takes the focus.
    QProcess process;
    process.setProgram(program);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWNORMAL;
    });
    return process.startDetached();
}

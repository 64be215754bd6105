// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "stub_program.h"

#include <QDir>
#include <QFile>

// Writes a shell script that puts its arguments, one to a line, into the mark file, and lets its
// owner run it.
QString writeStubProgram(const QString &folder, const QString &name, const QString &mark)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The shell's printf repeats its format for as long as arguments remain.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(mark) + "'\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

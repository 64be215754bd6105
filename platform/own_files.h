// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The files the program keeps, and the only ones it reads or writes: those beside it in its
// own folder, and the user's own in the user's data folder. Files are named within their
// folder; every failure comes back as a reason, for the message that names the file.
class OwnFiles
{
    Q_DECLARE_TR_FUNCTIONS(OwnFiles)

public:
    enum class Folder { Program, User };

    // What was read of a file: its bytes from the start, up to the limit asked for.
    struct Contents
    {
        QByteArray bytes;
        bool whole = true; // false when the file goes on past the bytes read
    };

    virtual ~OwnFiles() = default;

    // Whether the folder is known at all: a user without a home has no data folder.
    virtual bool hasFolder(Folder folder) const = 0;
    // The file's full name as messages show it.
    virtual QString nameOf(Folder folder, const QString &name) const = 0;
    virtual bool exists(Folder folder, const QString &name) const = 0;
    // Reads the file from its start, at most limit bytes of it. Only an ordinary file is
    // read: a folder, a pipe or a device is refused, and nothing waits on it.
    // Fails with the reason.
    virtual Result<Contents> read(Folder folder, const QString &name, qint64 limit) const = 0;
    // Puts the bytes in place of the file, whole or not at all: a failed or interrupted
    // write leaves the old file as it was. A file or folder whose mode marks it read-only
    // for this user is not written, whoever the user is; the new file keeps the old one's
    // mode. Makes the folder when it is missing. Returns the reason on failure, empty on
    // success.
    virtual QString replace(Folder folder, const QString &name, const QByteArray &bytes) = 0;
};

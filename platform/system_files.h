// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "own_files.h"

#include <QString>

class QFileDevice;

// What the program's files need of this system beyond what Qt does the same everywhere;
// each system's own file defines them (posix/system_files.cpp, windows/system_files.cpp).
namespace SystemFiles {

// The file's name as messages show it.
QString shownPath(const QString &path);

// The error number of the system call that failed last: errno, or Windows' last error.
// Read it at once after the call that failed.
int lastError();

// What reading a file found.
struct FileRead
{
    enum Outcome { Read, Missing, Folder, NotOrdinary, Failed };
    Outcome outcome = Failed;
    OwnFiles::Contents contents; // when Read
    int error = 0; // lastError()'s number, when Failed
};

// Reads the file from its start, at most limit bytes of it, when it is an ordinary file
// once opened; a pipe or a device is refused, and nothing waits on it.
FileRead readOrdinaryFile(const QString &path, qint64 limit);

// Marks the temporary file of a save, open for writing, as being written by this program
// for as long as it is open, so that removeIfAbandoned() leaves it alone.
void markBeingWritten(QFileDevice &file);

// Removes the file when no running program is writing it; whether it is gone.
bool removeIfAbandoned(const QString &path);

// Writes the folder's list of names to the disk, so that a file just renamed into it is
// still there after a power cut. Best effort: the file is in place either way.
void flushFolder(const QString &folder);

// For as long as it lives, a save is under way: what ends the program from outside
// (SIGTERM, SIGHUP or SIGINT on Linux) waits until the save has finished or been undone,
// and then ends it as it would have. On Windows the end of a session comes as a message to
// the program's windows, which is handled on the same thread as the save, after it.
class SaveUnderWay
{
public:
    SaveUnderWay();
    ~SaveUnderWay();
    SaveUnderWay(const SaveUnderWay &) = delete;
    SaveUnderWay &operator=(const SaveUnderWay &) = delete;
};

} // namespace SystemFiles

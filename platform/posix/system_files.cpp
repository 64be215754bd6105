// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_files.h"
#include "opened_file.h"
#include "readable_path.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using SystemFiles::FileRead;

QString SystemFiles::shownPath(const QString &path)
{
    return readablePath(QFile::encodeName(path));
}

// Holds good only straight after the call that failed, as a later one may overwrite errno.
int SystemFiles::lastError()
{
    return errno;
}

FileRead readOpenedFile(int descriptor, qint64 limit)
{
    struct stat info
    { };
    // Asks about the descriptor, not a path, so the kind checked is that of the very file read
    // below, even if its name now leads elsewhere.
    if (fstat(descriptor, &info) != 0)
        return {FileRead::Failed, {}, errno};
    if (S_ISDIR(info.st_mode))
        return {FileRead::Folder, {}, 0};
    if (!S_ISREG(info.st_mode))
        return {FileRead::NotOrdinary, {}, 0};
    QFile file;
    // The descriptor stays the caller's to close; readOrdinaryFile() does so once the read
    // returns.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::DontCloseHandle))
        return {FileRead::Failed, {}, errno};
    // One byte past the limit tells whether the file goes on.
    FileRead read{FileRead::Read, {}, 0};
    // With a limit of 10, 11 bytes are asked for: a file of 10 comes back whole, while one of 11
    // or more is cut to 10 and marked as going on.
    read.contents.bytes = file.read(limit + 1);
    if (file.error() != QFile::NoError)
        return {FileRead::Failed, {}, errno};
    if (read.contents.bytes.size() > limit) {
        read.contents.bytes.truncate(limit);
        read.contents.whole = false;
    }
    return read;
}

FileRead SystemFiles::readOrdinaryFile(const QString &path, qint64 limit)
{
    // Opened without waiting: a pipe put under the name would wait for a writer.
    const int descriptor = open(QFile::encodeName(path).constData(),
                                O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return {errno == ENOENT ? FileRead::Missing : FileRead::Failed, {}, errno};
    FileRead read = readOpenedFile(descriptor, limit);
    close(descriptor);
    return read;
}

// A lock on the file while it is written; it goes with the program that holds it.
void SystemFiles::markBeingWritten(QFileDevice &file)
{
    flock(file.handle(), LOCK_EX | LOCK_NB);
}

bool SystemFiles::removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A symbolic link under the name makes the open fail, so it is left in place and the answer is
    // false.
    const int descriptor
            = open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    // The lock is refused while a writer holds the one from markBeingWritten(), and unlink() is
    // then not reached. A writer that has ended holds none, so its file goes.
    const bool removed = flock(descriptor, LOCK_EX | LOCK_NB) == 0 && unlink(name.constData()) == 0;
    close(descriptor);
    return removed;
}

void SystemFiles::flushFolder(const QString &folder)
{
    const int descriptor
            = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // A new or changed name is kept in the folder, so flushing the file alone need not bring the
    // name to disk.
    fsync(descriptor);
    close(descriptor);
}

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction actionsBefore[std::size(EndingSignals)];
bool held[std::size(EndingSignals)];
// The signal that came during the save; 0 for none. Any of the program's threads may take it.
std::atomic<int> signalCame = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler sets it");

extern "C" void holdSignal(int signalNumber)
{
    // Does no more than a lock-free store, which a signal handler may do. If several signals come,
    // the last one stays.
    signalCame.store(signalNumber);
}

} // namespace

// Holds back the ending signals while it lives. What it saves is shared by the whole process, so
// only one may live at a time: a second would save holdSignal as the action to put back.
SystemFiles::SaveUnderWay::SaveUnderWay()
{
    signalCame = 0;
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        struct sigaction current
        { };
        sigaction(EndingSignals[i], nullptr, &current);
        // A signal the program was started ignoring stays ignored.
        held[i] = false;
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction hold
        { };
        hold.sa_handler = holdSignal;
        sigemptyset(&hold.sa_mask);
        hold.sa_flags = SA_RESTART;
        held[i] = sigaction(EndingSignals[i], &hold, &actionsBefore[i]) == 0;
    }
}

SystemFiles::SaveUnderWay::~SaveUnderWay()
{
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        if (held[i])
            sigaction(EndingSignals[i], &actionsBefore[i], nullptr);
    }
    // Comes after the old actions are back, so the signal now has its usual effect, such as
    // SIGTERM ending the program; before that, holdSignal would merely note it again.
    if (const int signalNumber = signalCame.exchange(0))
        raise(signalNumber);
}

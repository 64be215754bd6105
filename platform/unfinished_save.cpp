// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "unfinished_save.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace {

// What the signal handler reads: set only while the signals it handles are blocked in
// this thread. Another of the program's threads may still take one, so the counts are
// atomic and published only once what they cover is whole. A made folder is kept at its
// offset in madeFolders, ended by a zero byte.
std::atomic<int> temporaryFolder = -1;
char temporaryName[NAME_MAX + 1];
constexpr int MostFolders = 64;
std::atomic<int> madeFolderCount = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads them");
char madeFolders[4 * PATH_MAX];
std::size_t madeFolderStarts[MostFolders];
std::size_t madeFoldersUsed = 0; // not read by the handler

// Only calls that are safe in a signal handler: unlinkat, rmdir, sigaction, raise.
extern "C" void removeUnfinishedAndEnd(int signalNumber)
{
    const int savedError = errno;
    if (const int folder = temporaryFolder.load(std::memory_order_acquire); folder >= 0)
        unlinkat(folder, temporaryName, 0);
    for (int i = madeFolderCount.load(std::memory_order_acquire) - 1; i >= 0; --i)
        rmdir(madeFolders + madeFolderStarts[i]);
    struct sigaction byDefault
    { };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signalNumber, &byDefault, nullptr);
    // Blocked while the handler runs, the signal ends the program as soon as it returns.
    raise(signalNumber);
    errno = savedError;
}

// Blocks the handled signals while it lives, so that the handler never sees a half-set name.
class HandledSignalsBlocked
{
public:
    explicit HandledSignalsBlocked(const int (&signalNumbers)[3])
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signalNumber : signalNumbers)
            sigaddset(&set, signalNumber);
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~HandledSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }

private:
    sigset_t m_old;
};

} // namespace

UnfinishedSave::UnfinishedSave()
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    madeFolderCount = 0;
    madeFoldersUsed = 0;
    for (int i = 0; i < 3; ++i) {
        struct sigaction current
        { };
        sigaction(Signals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler
        { };
        handler.sa_handler = removeUnfinishedAndEnd;
        sigemptyset(&handler.sa_mask);
        for (int other : Signals)
            sigaddset(&handler.sa_mask, other);
        m_installed[i] = sigaction(Signals[i], &handler, &m_old[i]) == 0;
    }
}

UnfinishedSave::~UnfinishedSave()
{
    const HandledSignalsBlocked blocked(Signals);
    if (!m_finished) {
        for (auto it = m_madeFolders.crbegin(); it != m_madeFolders.crend(); ++it)
            ::rmdir(it->constData());
    }
    temporaryFolder = -1;
    madeFolderCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i])
            sigaction(Signals[i], &m_old[i], nullptr);
    }
}

void UnfinishedSave::madeFolder(const QByteArray &path)
{
    m_madeFolders << path;
    const HandledSignalsBlocked blocked(Signals);
    const int count = madeFolderCount.load(std::memory_order_relaxed);
    const std::size_t size = std::size_t(path.size()) + 1;
    // A folder that does not fit is left to this object's end (a signal leaves it, empty).
    if (count >= MostFolders || path.contains('\0') || madeFoldersUsed + size > sizeof madeFolders)
        return;
    std::memcpy(madeFolders + madeFoldersUsed, path.constData(), size);
    madeFolderStarts[count] = madeFoldersUsed;
    madeFoldersUsed += size;
    madeFolderCount.store(count + 1, std::memory_order_release);
}

void UnfinishedSave::track(int folder, const QByteArray &name)
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    if (name.size() >= qsizetype(sizeof temporaryName) || name.contains('\0'))
        return;
    std::memcpy(temporaryName, name.constData(), std::size_t(name.size()) + 1);
    temporaryFolder.store(folder, std::memory_order_release);
}

void UnfinishedSave::forget()
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
}

void UnfinishedSave::finish()
{
    m_finished = true;
}

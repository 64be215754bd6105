// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "interrupted_save.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace {

// What the handler reads: set only while the signals it handles are blocked in this
// thread. Another of the program's threads may still take one, so the counts are atomic
// and published only once the names they cover are whole. The made folders lie one after
// another, each ended by a zero byte, the deepest first.
std::atomic<int> temporaryFolder = -1;
char temporaryName[NAME_MAX + 1];
std::atomic<int> madeFolderCount = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads them");
char madeFolders[4 * PATH_MAX];

// Only calls that are safe in a signal handler: unlinkat, rmdir, sigaction, raise.
extern "C" void removeTemporaryAndEnd(int signalNumber)
{
    const int savedError = errno;
    if (const int folder = temporaryFolder.load(std::memory_order_acquire); folder >= 0)
        unlinkat(folder, temporaryName, 0);
    const char *made = madeFolders;
    const int madeCount = madeFolderCount.load(std::memory_order_acquire);
    for (int i = 0; i < madeCount; ++i) {
        rmdir(made);
        made += std::strlen(made) + 1;
    }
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

InterruptedSaveCleanup::InterruptedSaveCleanup(int folder, const QList<QByteArray> &made)
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    m_folder = folder;
    madeFolderCount = 0;
    std::size_t used = 0;
    bool readable = true;
    for (const QByteArray &path : made) {
        used += std::size_t(path.size()) + 1;
        readable = readable && !path.contains('\0');
    }
    if (readable && used <= sizeof madeFolders) {
        char *next = madeFolders;
        for (auto it = made.crbegin(); it != made.crend(); ++it) {
            std::memcpy(next, it->constData(), std::size_t(it->size()) + 1);
            next += it->size() + 1;
        }
        madeFolderCount.store(int(made.size()), std::memory_order_release);
    }
    for (int i = 0; i < 3; ++i) {
        struct sigaction current
        { };
        sigaction(Signals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler
        { };
        handler.sa_handler = removeTemporaryAndEnd;
        sigemptyset(&handler.sa_mask);
        for (int other : Signals)
            sigaddset(&handler.sa_mask, other);
        m_installed[i] = sigaction(Signals[i], &handler, &m_old[i]) == 0;
    }
}

InterruptedSaveCleanup::~InterruptedSaveCleanup()
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    madeFolderCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i])
            sigaction(Signals[i], &m_old[i], nullptr);
    }
}

void InterruptedSaveCleanup::track(const QByteArray &name)
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    if (name.size() >= qsizetype(sizeof temporaryName) || name.contains('\0'))
        return;
    std::memcpy(temporaryName, name.constData(), std::size_t(name.size()) + 1);
    temporaryFolder.store(m_folder, std::memory_order_release);
}

void InterruptedSaveCleanup::forget()
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
}

#include "interrupted_save.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace {

// What the handler reads: set only while the signals it handles are blocked.
volatile sig_atomic_t temporaryFolder = -1;
char temporaryName[NAME_MAX + 1];

// Only calls that are safe in a signal handler: unlinkat, sigaction, raise.
extern "C" void removeTemporaryAndEnd(int signalNumber)
{
    const int savedError = errno;
    if (temporaryFolder >= 0)
        unlinkat(temporaryFolder, temporaryName, 0);
    struct sigaction byDefault{};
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

InterruptedSaveCleanup::InterruptedSaveCleanup(int folder)
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
    m_folder = folder;
    for (int i = 0; i < 3; ++i) {
        struct sigaction current{};
        sigaction(Signals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler{};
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
    temporaryFolder = m_folder;
}

void InterruptedSaveCleanup::forget()
{
    const HandledSignalsBlocked blocked(Signals);
    temporaryFolder = -1;
}

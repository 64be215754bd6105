#include "process_setup.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

void ProcessSetUp::openClosedStandardStreams()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() gives the lowest free number: this one, as those below it are open.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

void ProcessSetUp::raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ProcessSetUp::letFileSizeLimitFailWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray ProcessSetUp::tooFewOpenFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= rlim_t(FewestOpenFiles))
        return {};
    return "Zandrel: only " + QByteArray::number(qulonglong(limit.rlim_cur))
        + " files may be open at once (ulimit -n); the program needs " + QByteArray::number(qlonglong(FewestOpenFiles))
        + "\n";
}

namespace {

void noMemoryLeft()
{
    // Nothing that could ask for memory: a plain write and an exit without handlers.
    constexpr char line[] = "Zandrel: there is not enough memory to go on\n";
    [[maybe_unused]] const ssize_t written = write(2, line, sizeof line - 1);
    _exit(1);
}

// The folder Qt falls back on is made in the temporary folder: named as one that no one
// can make (a folder inside a device), it fails to be made and nothing is.
constexpr char Unmakeable[] = "/dev/null";

QtMessageHandler passOn = nullptr;

void dropRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths:")) && text.contains(QLatin1String(Unmakeable)))
        return;
    if (passOn)
        passOn(type, context, text);
}

} // namespace

void ProcessSetUp::endPlainlyWhenMemoryRunsOut()
{
    std::set_new_handler(noMemoryLeft);
}

RuntimeFolderKeptOutOfTmp::RuntimeFolderKeptOutOfTmp()
    : m_oldTemporaryFolder(qgetenv("TMPDIR"))
    , m_hadTemporaryFolder(qEnvironmentVariableIsSet("TMPDIR"))
{
    qputenv("TMPDIR", Unmakeable);
    passOn = qInstallMessageHandler(dropRuntimeFolderWarnings);
}

RuntimeFolderKeptOutOfTmp::~RuntimeFolderKeptOutOfTmp()
{
    qInstallMessageHandler(passOn);
    if (m_hadTemporaryFolder)
        qputenv("TMPDIR", m_oldTemporaryFolder);
    else
        qunsetenv("TMPDIR");
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "process_setup.h"

#include "process_start.h"
#include "session_bus.h"
#include "system_files.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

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

namespace {

void raiseLimit(int resource, rlim_t atMost)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return;
    const rlim_t wanted
            = limit.rlim_max == RLIM_INFINITY ? atMost : std::min(limit.rlim_max, atMost);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        setrlimit(resource, &limit);
    }
}

// The soft limit in the unit given, or nothing when it is unlimited or not below the least.
std::optional<qulonglong> below(int resource, rlim_t unit, long least)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur / unit >= rlim_t(least))
        return std::nullopt;
    return qulonglong(limit.rlim_cur / unit);
}

} // namespace

void ProcessSetUp::raiseLimits()
{
    raiseLimit(RLIMIT_NOFILE, RLIM_INFINITY);
    raiseLimit(RLIMIT_AS, RLIM_INFINITY);
    raiseLimit(RLIMIT_STACK, 8 * 1024 * 1024);
}

void ProcessSetUp::letFileSizeLimitFailWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

DefaultFileSizeSignalForChildren::DefaultFileSizeSignalForChildren()
    : m_old(std::signal(SIGXFSZ, SIG_DFL))
{ }

DefaultFileSizeSignalForChildren::~DefaultFileSizeSignalForChildren()
{
    if (m_old != SIG_ERR)
        std::signal(SIGXFSZ, m_old);
}

namespace {

extern "C" void dropSignal(int) { }

char alarmLine[512];
std::size_t alarmLineSize = 0;

extern "C" void endAtAlarm(int)
{
    [[maybe_unused]] const ssize_t written = write(2, alarmLine, alarmLineSize);
    _exit(1);
}

} // namespace

void ProcessSetUp::dropOutputNobodyReads()
{
    struct sigaction drop
    { };
    drop.sa_handler = dropSignal;
    drop.sa_flags = SA_RESTART;
    sigemptyset(&drop.sa_mask);
    sigaction(SIGPIPE, &drop, nullptr);
}

void ProcessSetUp::endAfter(unsigned seconds, const QByteArray &line)
{
    alarmLineSize = std::min(std::size_t(line.size()), sizeof alarmLine);
    std::memcpy(alarmLine, line.constData(), alarmLineSize);
    struct sigaction end
    { };
    end.sa_handler = endAtAlarm;
    sigemptyset(&end.sa_mask);
    sigaction(SIGALRM, &end, nullptr);
    alarm(seconds);
}

void ProcessSetUp::stopWaitingForDisplay()
{
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

QByteArray ProcessSetUp::limitTooLow()
{
    if (const auto files = below(RLIMIT_NOFILE, 1, FewestOpenFiles)) {
        return "Zandrel: only " + QByteArray::number(*files)
                + " files may be open at once (ulimit -n); the program needs "
                + QByteArray::number(qlonglong(FewestOpenFiles)) + "\n";
    }
    if (const auto memory = below(RLIMIT_AS, 1024, LeastMemoryKiB)) {
        return "Zandrel: only " + QByteArray::number(*memory)
                + " KiB of memory may be used (ulimit -v); the program needs "
                + QByteArray::number(qlonglong(LeastMemoryKiB)) + "\n";
    }
    if (const auto stack = below(RLIMIT_STACK, 1024, LeastStackKiB)) {
        return "Zandrel: the stack may grow to only " + QByteArray::number(*stack)
                + " KiB (ulimit -s); the program needs "
                + QByteArray::number(qlonglong(LeastStackKiB)) + "\n";
    }
    return {};
}

namespace {

// A path from the environment, or the default under the home when it is unset or
// relative, as the XDG rules have it.
QString xdgFolder(const char *variable, const QString &home, const char *fallback)
{
    const QString set = qEnvironmentVariable(variable);
    return set.startsWith(u'/') ? set : home + QLatin1String(fallback);
}

// The files of the desktop's settings the libraries would open, in the order they would.
QStringList desktopSettingsFiles()
{
    const QString home = qEnvironmentVariable("HOME");
    const QString config = xdgFolder("XDG_CONFIG_HOME", home, "/.config");
    const QString data = xdgFolder("XDG_DATA_HOME", home, "/.local/share");
    QStringList files;
    // fontconfig: the file named, the user's configuration and the folders of pieces.
    if (const QString named = qEnvironmentVariable("FONTCONFIG_FILE"); !named.isEmpty())
        files << named;
    files << config + QStringLiteral("/fontconfig/fonts.conf")
          << home + QStringLiteral("/.fonts.conf");
    for (const QString &pieces :
         {config + QStringLiteral("/fontconfig/conf.d"), home + QStringLiteral("/.fonts.conf.d")}) {
        for (const QString &name :
             QDir(pieces).entryList({QStringLiteral("*.conf")}, QDir::AllEntries | QDir::System))
            files << pieces + u'/' + name;
    }
    // The compose table, and X's defaults, which Xlib reads where the display holds none.
    const QString compose = qEnvironmentVariable("XCOMPOSEFILE");
    files << (compose.isEmpty() ? home + QStringLiteral("/.XCompose") : compose);
    if (const QString environment = qEnvironmentVariable("XENVIRONMENT"); !environment.isEmpty())
        files << environment;
    files << home + QStringLiteral("/.Xdefaults") << home + QStringLiteral("/.Xresources");
    // The cursor theme's index and its cursors, in the user's folders.
    const QString theme = qEnvironmentVariable("XCURSOR_THEME").isEmpty()
            ? QStringLiteral("default")
            : qEnvironmentVariable("XCURSOR_THEME");
    for (const QString &icons :
         {home + QStringLiteral("/.icons"), data + QStringLiteral("/icons")}) {
        const QString folder = icons + u'/' + theme;
        files << folder + QStringLiteral("/index.theme");
        const QString cursors = folder + QStringLiteral("/cursors");
        for (const QString &name : QDir(cursors).entryList(QDir::AllEntries | QDir::System))
            files << cursors + u'/' + name;
    }
    return files;
}

void noMemoryLeft()
{
    // Nothing that could ask for memory: a plain write and an exit without handlers.
    // Static, so the text lies whole in the program rather than in pieces of instructions.
    static constexpr char line[] = "Zandrel: there is not enough memory to go on\n";
    [[maybe_unused]] const ssize_t written = write(2, line, sizeof line - 1);
    _exit(1);
}

// The folder Qt falls back on is made in the temporary folder: named as one that no one
// can make (a folder inside a device), it fails to be made and nothing is.
constexpr char Unmakeable[] = "/dev/null";

QtMessageHandler passOn = nullptr;

void dropRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext &context,
                               const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths:"))
        && text.contains(QLatin1String(Unmakeable)))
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

namespace {

std::optional<RuntimeFolderKeptOutOfTmp> runtimeFolderKept;

} // namespace

QByteArray ProcessSetUp::desktopSettingsProblem()
{
    for (const QString &file : desktopSettingsFiles()) {
        if (SystemFiles::readOrdinaryFile(file, 0).outcome == SystemFiles::FileRead::NotOrdinary)
            return "Zandrel: \"" + QFile::encodeName(file)
                    + "\", a file of the desktop's settings, is not an ordinary file; the "
                      "program would wait on it for ever\n";
    }
    return {};
}

QByteArray ProcessStart::prepare()
{
    ProcessSetUp::openClosedStandardStreams();
    ProcessSetUp::raiseLimits();
    ProcessSetUp::letFileSizeLimitFailWrites();
    ProcessSetUp::endPlainlyWhenMemoryRunsOut();
    if (QByteArray line = ProcessSetUp::limitTooLow(); !line.isEmpty())
        return line;
    if (QByteArray line = ProcessSetUp::desktopSettingsProblem(); !line.isEmpty())
        return line;
    // Without a session bus, none is started for this run: it would outlive the program.
    SessionBus::keepFromStartingOne();
    runtimeFolderKept.emplace();
    ProcessSetUp::dropOutputNobodyReads();
    return {};
}

void ProcessStart::limitWaitForDisplay(const QByteArray &line)
{
    ProcessSetUp::endAfter(DisplayAnswerSeconds, line);
}

void ProcessStart::applicationMade()
{
    ProcessSetUp::stopWaitingForDisplay();
    runtimeFolderKept.reset();
}

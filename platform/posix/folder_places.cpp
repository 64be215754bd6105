// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_places.h"

#include "held_folder.h"
#include "readable_path.h"
#include "system_reason.h"
#include "xdg_data_folder.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

std::optional<QByteArray> variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<QByteArray>(QByteArray(value)) : std::nullopt;
}

// The path when it is absolute, without the slashes that end it ("/" stays "/").
std::optional<QByteArray> absolute(const std::optional<QByteArray> &path)
{
    if (!path || !path->startsWith('/'))
        return std::nullopt;
    QByteArray trimmed = *path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    return trimmed;
}

QByteArray joinedPath(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<QByteArray> homeInPasswordDatabase()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(std::size_t(size > 0 ? size : 4096));
    for (;;) {
        passwd entry{};
        passwd *found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir)
            return std::nullopt;
        return QByteArray(found->pw_dir);
    }
}

// The program's own file, by the bytes of its name: Qt's own answer goes through text and
// loses a name that is not UTF-8.
Result<QByteArray> programFile()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            //: Reason in a message box, after "Cannot find the program's own folder: " (wraps). %1 the system's reason
            return Failure{
                    QCoreApplication::translate("ProgramFolder",
                                                "the system does not tell where the program is: %1")
                            .arg(systemReason(errno))};
        }
        if (std::size_t(length) < buffer.size())
            return QByteArray(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

DataFolderEnvironment DataFolderEnvironment::ofThisProcess()
{
    return {variable("XDG_DATA_HOME"), variable("HOME"), homeInPasswordDatabase};
}

QByteArray xdgDataFolder(const DataFolderEnvironment &environment, const QByteArray &program)
{
    if (const auto dataHome = absolute(environment.xdgDataHome))
        return joinedPath(*dataHome, program);
    std::optional<QByteArray> home = absolute(environment.home);
    if (!home && environment.passwordHome)
        home = absolute(environment.passwordHome());
    if (!home)
        return {};
    return joinedPath(*home, ".local/share/" + program);
}

QString userDataFolder()
{
    return QFile::decodeName(xdgDataFolder(DataFolderEnvironment::ofThisProcess(),
                                           QCoreApplication::applicationName().toUtf8()));
}

Result<FolderPath> programFolder()
{
    Result<QByteArray> file = programFile();
    const qsizetype slash = file ? file->lastIndexOf('/') : -1;
    if (slash < 0) {
        //: Reason in a message box, after "Cannot find the program's own folder: " (wraps)
        const QString reason = file
                ? QCoreApplication::translate("ProgramFolder",
                                              "the system does not tell where the program is")
                : file.message();
        //: Message box text (wraps, no fixed width): %1 the reason
        return Failure{QCoreApplication::translate("SystemServices",
                                                   "Cannot find the program's own folder: %1.")
                               .arg(reason)};
    }
    const QByteArray folder = slash == 0 ? QByteArray("/") : file->left(slash);
    Result<FolderPath> held = holdFolderOpen(folder);
    if (!held) {
        //: Message box text (wraps, no fixed width): %1 the folder, %2 the reason
        return Failure{QCoreApplication::translate("SystemServices",
                                                   "Cannot open the program's folder \"%1\": %2.")
                               .arg(readablePath(folder), held.message())};
    }
    return held;
}

Result<FolderPath> holdFolderOpen(const QByteArray &folder)
{
    const int descriptor = open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return Failure{systemReason(errno)};
    return FolderPath(QStringLiteral("/proc/self/fd/%1").arg(descriptor), readablePath(folder));
}

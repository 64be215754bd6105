// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_places.h"

#include "system_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <vector>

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

} // namespace

DataFolderEnvironment DataFolderEnvironment::ofThisProcess()
{
    return {variable("XDG_DATA_HOME"), variable("HOME"), homeInPasswordDatabase};
}

QByteArray joinedPath(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray userDataFolder(const DataFolderEnvironment &environment, const QByteArray &program)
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

Result<QByteArray> programFolder()
{
    // The link names the program's file by its bytes; Qt's own answer goes through text
    // and loses a name that is not UTF-8.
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
        if (std::size_t(length) < buffer.size()) {
            const QByteArray file(buffer.data(), length);
            const qsizetype slash = file.lastIndexOf('/');
            if (slash < 0)
                //: Reason in a message box, after "Cannot find the program's own folder: " (wraps)
                return Failure{QCoreApplication::translate(
                        "ProgramFolder", "the system does not tell where the program is")};
            return slash == 0 ? QByteArray("/") : file.left(slash);
        }
        buffer.resize(buffer.size() * 2);
    }
}

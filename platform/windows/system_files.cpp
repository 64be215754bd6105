// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_files.h"
#include "folder_files.h"

#include <QDir>
#include <QFile>

#include <windows.h>

using SystemFiles::FileRead;

namespace {

// Windows marks a file read-only by its attribute; what a folder lets the user add is told
// by its access list, which the save meets when it makes its file there. A user's folder is
// the user's own by where it lies, in the user's profile.
class AttributeRules final : public WriteRules
{
public:
    bool letsReplace(const QFileInfo &file) const override { return file.isWritable(); }
    bool letsAddTo(const QFileInfo &) const override { return true; }
    bool isOwn(const QFileInfo &) const override { return true; }
    bool othersMayChange(const QFileInfo &) const override { return false; }
};

} // namespace

std::unique_ptr<WriteRules> WriteRules::ofThisUser()
{
    return std::make_unique<AttributeRules>();
}

QString SystemFiles::shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

int SystemFiles::lastError()
{
    return int(GetLastError());
}

// A file of the folder is a file on the disk: pipes and devices have names of their own
// (\\.\pipe\, \\.\), which the program never builds.
FileRead SystemFiles::readOrdinaryFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? FileRead::Missing : FileRead::Failed, {}, int(error)};
    }
    FileRead read{FileRead::Read, {}, 0};
    read.contents.bytes = file.read(limit + 1);
    if (file.error() != QFile::NoError)
        return {FileRead::Failed, {}, int(GetLastError())};
    if (read.contents.bytes.size() > limit) {
        read.contents.bytes.truncate(limit);
        read.contents.whole = false;
    }
    return read;
}

// QSaveFile opens its temporary file shared with no one: while it is written, no other
// program can remove it.
void SystemFiles::markBeingWritten(QFileDevice &) { }

bool SystemFiles::removeIfAbandoned(const QString &path)
{
    return QFile::remove(path);
}

void SystemFiles::flushFolder(const QString &folder)
{
    const HANDLE handle = CreateFileW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(folder).utf16()),
            GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(handle);
    CloseHandle(handle);
}

SystemFiles::SaveUnderWay::SaveUnderWay() { }

SystemFiles::SaveUnderWay::~SaveUnderWay() { }

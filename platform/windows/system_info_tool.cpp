// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_info_tool.h"
#include "registry_lookup.h"

#include <QFileInfo>

#include <windows.h>

namespace {

// HKEY_LOCAL_MACHINE, each key opened for reading only: an ordinary user may not open it
// for writing, and would never find the tool.
class MachineRegistry final : public Registry
{
public:
    // Opens the key afresh for each call. A key that cannot be opened, a value that is absent and
    // one longer than the buffer all give nullopt.
    std::optional<Value> value(const QByteArray &key, const QByteArray &name) const override
    {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.constData(), 0, KEY_READ, &opened)
            != ERROR_SUCCESS)
            return std::nullopt;
        Value value;
        // Stays 1024 bytes long whatever the value's size, with zeros after a shorter one.
        value.buffer = QByteArray(1024, '\0');
        DWORD type = 0;
        DWORD size = DWORD(value.buffer.size());
        const LONG read = RegQueryValueExA(opened, name.constData(), nullptr, &type,
                                           reinterpret_cast<BYTE *>(value.buffer.data()), &size);
        // Closed before the result is looked at, so a failed read leaves no key open either.
        RegCloseKey(opened);
        if (read != ERROR_SUCCESS)
            return std::nullopt;
        value.type = type;
        return value;
    }
};

QString systemFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
    // On success the length leaves out the closing zero. Zero means failure, and a length above
    // MAX_PATH is the room a longer path would need, with no path in the buffer.
    return length > 0 && length <= MAX_PATH ? QString::fromWCharArray(folder, int(length))
                                            : QString();
}

} // namespace

QString InstalledSystemInfoTool::find() const
{
    return RegistryLookup::systemInfoPath(
            MachineRegistry(), [](const QString &path) { return QFileInfo(path).isFile(); },
            systemFolder());
}

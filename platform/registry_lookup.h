// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The Windows registry as the System Information lookup reads it: values under
// HKEY_LOCAL_MACHINE, the keys opened for reading only. windows/system_info_tool.cpp has the
// real one; the tests have a fake.
class Registry
{
public:
    struct Value
    {
        quint32 type = 0; // REG_SZ is 1, REG_DWORD 4
        QByteArray buffer; // the 1,024 bytes the value was read into, zero beyond it
    };

    virtual ~Registry() = default;

    // The value under the key, both named in the system's 8-bit code page; nothing when the
    // key cannot be opened or the value cannot be read into 1,024 bytes.
    virtual std::optional<Value> value(const QByteArray &key, const QByteArray &name) const = 0;
};

namespace RegistryLookup {

// The value as text: a string up to its first zero byte, in the 8-bit code page; a 32-bit
// number as "&h" and its hexadecimal digits (255 is "&hFF"); empty for a value of any other
// type. Nothing when it cannot be read.
std::optional<QString> keyValue(const Registry &registry, const QByteArray &key,
                                const QByteArray &name);

// Where System Information is: the "PATH" value of "SOFTWARE\Microsoft\Shared Tools\MSINFO";
// else "MSINFO32.EXE" in the folder the "MSINFO" value of
// "SOFTWARE\Microsoft\Shared Tools Location" names, when that file exists; else
// "msinfo32.exe" in the system folder, where current Windows keeps it, when it exists
// there. Empty when none is found.
QString systemInfoPath(const Registry &registry,
                       const std::function<bool(const QString &)> &fileExists,
                       const QString &systemFolder);

} // namespace RegistryLookup

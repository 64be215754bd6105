// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "registry_lookup.h"

#include <QtEndian>

namespace {

// Turns registry values into text and uses them to look for the System Information program.
// systemInfoPath() tries its places in order, reading the registry through keyValue(), where an
// absent optional means unreadable and moves the search on.
constexpr quint32 StringValue = 1; // REG_SZ
constexpr quint32 NumberValue = 4; // REG_DWORD

} // namespace

std::optional<QString> RegistryLookup::keyValue(const Registry &registry, const QByteArray &key,
                                                const QByteArray &name)
{
    const std::optional<Registry::Value> value = registry.value(key, name);
    if (!value)
        return std::nullopt;
    const QByteArray text = value->buffer.left(value->buffer.indexOf('\0'));
    if (value->type == StringValue)
        return QString::fromLocal8Bit(text);
    // The size check keeps the four-byte read inside the buffer. Bytes 2A 01 00 00 make 298, shown
    // as "&h12A"; only the digits are upper-cased.
    if (value->type == NumberValue && value->buffer.size() >= 4) {
        const auto number = qFromLittleEndian<quint32>(value->buffer.constData());
        return QStringLiteral("&h") + QString::number(number, 16).toUpper();
    }
    return QString();
}

QString RegistryLookup::systemInfoPath(const Registry &registry,
                                       const std::function<bool(const QString &)> &fileExists,
                                       const QString &systemFolder)
{
    // Returned without asking fileExists; even an empty text ends the search here.
    if (const auto path = keyValue(registry, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"))
        return *path;
    if (const auto folder
        = keyValue(registry, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO")) {
        const QString path = *folder + QStringLiteral("\\MSINFO32.EXE");
        if (fileExists(path))
            return path;
    }
    // With no system folder, the path would start at the drive's root.
    if (!systemFolder.isEmpty()) {
        const QString path = systemFolder + QStringLiteral("\\msinfo32.exe");
        if (fileExists(path))
            return path;
    }
    return {};
}

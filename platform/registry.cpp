/*
 * Answers the registry calls from a search of PATH, with nothing stored. openKey gives out one
 * fixed handle when root and name match, and queryValue accepts only that handle and searches
 * afresh, so its answer can change between calls. As no open state is kept, closeKey has nothing
 * to release.
 */
#include "registry.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The one key there is, and the handle it is opened under.
const QByteArray ToolKeyName = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray ToolPathValue = QByteArrayLiteral("PATH");
constexpr RegistryKey ToolKey = 1;

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

const QStringList &SystemToolRegistry::tools()
{
    static const QStringList names{QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                   QStringLiteral("gnome-system-monitor")};
    return names;
}

QString SystemToolRegistry::findTool()
{
    for (const QString &name : tools()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool SystemToolRegistry::openKey(RegistryKey root, const QByteArray &keyName, std::uint32_t, RegistryKey &key)
{
    if (root != HKEY_LOCAL_MACHINE || !sameName(keyName, ToolKeyName))
        return false;
    // The access mask is not looked at, and key is left untouched on failure.
    key = ToolKey;
    return true;
}

bool SystemToolRegistry::queryValue(RegistryKey key, const QByteArray &valueName, std::uint32_t &type,
                                    std::span<char> data, std::uint32_t &size)
{
    if (key != ToolKey || !sameName(valueName, ToolPathValue))
        return false;
    const QString tool = findTool();
    if (tool.isEmpty())
        return false;
    // Text values are stored with their closing 0 character.
    const QByteArray text = QFile::encodeName(tool);
    // The closing 0 needs room too: /usr/bin/kinfocenter is 20 bytes, so data must hold 21, and
    // size becomes 21. A smaller buffer fails with nothing written to data, type or size.
    if (std::size_t(text.size()) + 1 > data.size())
        return false;
    std::copy(text.begin(), text.end(), data.begin());
    data[std::size_t(text.size())] = '\0';
    type = REG_SZ;
    size = std::uint32_t(text.size() + 1);
    return true;
}

void SystemToolRegistry::closeKey(RegistryKey)
{
}

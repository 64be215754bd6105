// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_info_tool.h"

#include <QStandardPaths>

namespace {

// The system information tools the About box can start, in the order they are looked for.
const QStringList &systemInfoToolNames()
{
    static const QStringList names{QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                   QStringLiteral("gnome-system-monitor")};
    return names;
}

} // namespace

QString InstalledSystemInfoTool::find() const
{
    for (const QString &name : systemInfoToolNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Result<FolderPath> programFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return FolderPath(folder, QDir::toNativeSeparators(folder));
}

QString userDataFolder()
{
    // %APPDATA%\Zandrel: the roaming folder is the one the application's data location
    // lies in (no organisation is named, so that is the application's name alone).
    const QString roaming
            = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).path();
    return roaming.isEmpty() || roaming == u"." ? QString() : roaming + QStringLiteral("/Zandrel");
}

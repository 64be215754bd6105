// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_services.h"

#include "folder_places.h"
#include "readable_path.h"
#include "system_reason.h"

#include <QCoreApplication>

std::optional<FolderFiles> filesOfThisProgram(QString &message)
{
    QString reason;
    const QByteArray folder = programFolder(reason);
    if (folder.isEmpty()) {
        //: Message box text (wraps, no fixed width): %1 the reason
        message = QCoreApplication::translate("SystemServices",
                                              "Cannot find the program's own folder: %1.")
                          .arg(reason);
        return std::nullopt;
    }
    OpenFolder program = OpenFolder::open(folder);
    if (!program.isOpen()) {
        //: Message box text (wraps, no fixed width): %1 the folder, %2 the reason
        message = QCoreApplication::translate("SystemServices",
                                              "Cannot open the program's folder \"%1\": %2.")
                          .arg(readablePath(folder), systemReason(program.error()));
        return std::nullopt;
    }
    return FolderFiles(std::move(program),
                       userDataFolder(DataFolderEnvironment::ofThisProcess(),
                                      QCoreApplication::applicationName().toUtf8()));
}

FrameServices SystemServices::forFrame()
{
    return {hooks, {shared, clock, random, pictures}, {processes, links}};
}

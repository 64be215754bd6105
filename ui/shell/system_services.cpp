// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_services.h"

#include "folder_places.h"
#include "readable_path.h"
#include "system_reason.h"

#include <QCoreApplication>

Result<FolderFiles> filesOfThisProgram()
{
    // Each failure returns at once with a complete message, so the result holds files only when
    // the program's folder is open.
    const Result<QByteArray> folder = programFolder();
    if (!folder) {
        //: Message box text (wraps, no fixed width): %1 the reason
        return Failure{QCoreApplication::translate("SystemServices",
                                                   "Cannot find the program's own folder: %1.")
                               .arg(folder.message())};
    }
    OpenFolder program = OpenFolder::open(folder.value());
    if (!program.isOpen()) {
        //: Message box text (wraps, no fixed width): %1 the folder, %2 the reason
        return Failure{QCoreApplication::translate("SystemServices",
                                                   "Cannot open the program's folder \"%1\": %2.")
                               .arg(readablePath(folder.value()), systemReason(program.error()))};
    }
    // The open folder is moved into the result, and program is not used afterwards. The
    // application name must be set before this runs, or Qt gives the executable's name instead and
    // the data folder is looked up by that.
    return FolderFiles(std::move(program),
                       userDataFolder(DataFolderEnvironment::ofThisProcess(),
                                      QCoreApplication::applicationName().toUtf8()));
}

FrameServices SystemServices::forFrame()
{
    // The values are matched by position, so their order and nesting must follow FrameServices.
    return {hooks, {shared, clock, random}, stones, {processes, links}};
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "system_services.h"

#include "folder_places.h"

// Builds the program's file access from its own folder and the user's data folder, and bundles the
// run's services for the frame.
Result<FolderFiles> filesOfThisProgram()
{
    Result<FolderPath> folder = programFolder();
    if (!folder)
        return Failure{folder.message()};
    return FolderFiles(std::move(folder).value(), userDataFolder());
}

FrameServices SystemServices::forFrame()
{
    return {hooks, {shared, clock, random}, stones, {processes, links, systemInfo}};
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "clock.h"
#include "folder_files.h"
#include "link_opener.h"
#include "main_frame.h"
#include "process_starter.h"
#include "random_source.h"
#include "stone_loader.h"
#include "system_info_tool.h"
#include "turn_state.h"

// The files of the running program: beside it, in its own folder, and in the user's data
// folder. Fails with the message to show when the program's folder cannot be found or
// opened.
Result<FolderFiles> filesOfThisProgram();

// What a run of the program uses, the real thing each: the shared turn state, the clock,
// the generator, the program's own files and its pictures, and the doors to the rest of
// the system.
struct SystemServices
{
    explicit SystemServices(FolderFiles programFiles)
        : ownFiles(std::move(programFiles))
    { }

    FolderFiles ownFiles;
    TurnState shared;
    SystemClock clock;
    SeededRandom random;
    StoneFileLoader stones{ownFiles};
    DetachedProcessStarter processes;
    DesktopLinkOpener links;
    InstalledSystemInfoTool systemInfo;
    ProgramHooks hooks = ProgramHooks::real();

    // What the frame hands on to its windows; the program's files are beside it.
    FrameServices forFrame();
};

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "link_opener.h"
#include "process_starter.h"
#include "system_info_tool.h"

// The doors to the rest of the system that the information screens use: the web link
// and the system information tool. They live for the whole run.
struct InfoServices
{
    ProcessStarter &processes;
    LinkOpener &links;
    SystemInfoTool &systemInfo;
};

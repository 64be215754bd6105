#pragma once

#include "files.h"
#include "link_opener.h"
#include "process_starter.h"
#include "registry.h"

// The doors to the rest of the system that the information screens use: the web link
// and the system information tool. They live for the whole run.
struct InfoServices {
    Registry &registry;
    const Files &files;
    ProcessStarter &processes;
    LinkOpener &links;
};

#pragma once

#include "clock.h"
#include "image_picture.h"
#include "link_opener.h"
#include "local_files.h"
#include "mdiform1.h"
#include "module1.h"
#include "process_starter.h"
#include "random_source.h"
#include "registry.h"

// What a run of the program uses, the real thing each: the shared turn state, the clock,
// the generator, the pictures, the files and the doors to the rest of the system.
struct SystemServices {
    Module1 shared;
    SystemClock clock;
    SeededRandom random;
    ImagePictureLoader pictures;
    LocalFiles files;
    SystemToolRegistry registry;
    DetachedProcessStarter processes;
    DesktopLinkOpener links;
    ProgramHooks hooks = ProgramHooks::real();

    // What the frame hands on to its windows; the program's files are beside it.
    FrameServices forFrame();
};

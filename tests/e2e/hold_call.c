// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Preloaded into the program, holds one call until the test lets it go, so that the test
// acts while the program is in the middle of something: ZANDREL_HOLD names the call
// ("mkdir", "fsync" or "fdatasync"), ZANDREL_HOLD_PATH the folder mkdir must be making (any, unset),
// ZANDREL_HOLD_FOLDER a folder of the test's. The first such call makes the file "held"
// there, then waits until a line can be read from the named pipe "release" there, and
// goes on. A signal that comes meanwhile finds the program inside the call.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int held;

static void hold(const char *call, const char *path)
{
    const char *wanted = getenv("ZANDREL_HOLD");
    const char *folder = getenv("ZANDREL_HOLD_FOLDER");
    const char *wantedPath = getenv("ZANDREL_HOLD_PATH");
    if (held || !wanted || !folder || strcmp(wanted, call) != 0)
        return;
    if (wantedPath && (!path || strcmp(wantedPath, path) != 0))
        return;
    held = 1;
    char name[4096];
    snprintf(name, sizeof name, "%s/held", folder);
    int note = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (note >= 0)
        close(note);
    snprintf(name, sizeof name, "%s/release", folder);
    int release = open(name, O_RDONLY | O_CLOEXEC);
    if (release >= 0) {
        char byte;
        while (read(release, &byte, 1) == 1 && byte != '\n') { }
        close(release);
    }
}

int mkdir(const char *path, mode_t mode)
{
    static int (*real)(const char *, mode_t);
    if (!real)
        *(void **)&real
                = dlsym(RTLD_NEXT, "mkdir"); // the POSIX way round ISO C's function pointers
    hold("mkdir", path);
    return real(path, mode);
}

int fsync(int descriptor)
{
    static int (*real)(int);
    if (!real)
        *(void **)&real = dlsym(RTLD_NEXT, "fsync");
    hold("fsync", NULL);
    return real(descriptor);
}

// What a save calls to put its new file on the disk before it renames it.
int fdatasync(int descriptor)
{
    static int (*real)(int);
    if (!real)
        *(void **)&real = dlsym(RTLD_NEXT, "fdatasync");
    hold("fdatasync", NULL);
    return real(descriptor);
}

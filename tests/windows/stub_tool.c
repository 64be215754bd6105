// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// A stand-in for a program the game starts (the System Information tool): started, it
// writes "<its own path>.started", holding "started" and its command line, and ends.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)show;
    wchar_t path[MAX_PATH + 16];
    const DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    lstrcpyW(path + length, L".started");
    HANDLE file
            = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    char line[600];
    const int size = WideCharToMultiByte(CP_UTF8, 0, commandLine, -1, line + 9, 500, NULL, NULL);
    CopyMemory(line, "started: ", 9);
    DWORD written = 0;
    WriteFile(file, line, size > 0 ? (DWORD)(9 + size - 1) : 9, &written, NULL);
    CloseHandle(file);
    return 0;
}

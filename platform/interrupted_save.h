// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QList>

#include <csignal>

// While a save writes its temporary file, SIGTERM, SIGHUP and SIGINT remove that file, and
// the folders made for the save, before the program ends with the signal, as it would have
// without this: an interrupted save leaves nothing behind. A signal the program was started
// ignoring stays ignored. One save at a time; the handler reads only what is set here.
class InterruptedSaveCleanup
{
public:
    // The folder, by its descriptor, that the temporary files are made in, and the folders
    // made for this save, deepest last (removed only while they are empty). Paths too long
    // together to be kept for the handler are left to the save's own clean-up.
    InterruptedSaveCleanup(int folder, const QList<QByteArray> &madeFolders);
    ~InterruptedSaveCleanup();
    InterruptedSaveCleanup(const InterruptedSaveCleanup &) = delete;
    InterruptedSaveCleanup &operator=(const InterruptedSaveCleanup &) = delete;

    // The temporary file that is about to be made, or has been; a name too long to be one
    // is not tracked (no file can have it).
    void track(const QByteArray &name);
    // The temporary file is gone: renamed into place or removed. (A made folder that then
    // holds the answer is not empty, and stays.)
    void forget();

private:
    static constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
    int m_folder = -1;
    struct sigaction m_old[3]{};
    bool m_installed[3]{};
};

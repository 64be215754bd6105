// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QList>

#include <csignal>

// What a save makes goes again unless the save finishes. The folders made for it go when
// this object ends unfinished; they and the temporary file being written go when SIGTERM,
// SIGHUP or SIGINT end the program meanwhile, before it ends with the signal as it would
// have without this (the save removes the temporary file itself on a failure, while its
// folder is open). A signal the program was started ignoring stays ignored. One save at a
// time; the signal handler reads only what is set here. Only empty folders are removed.
class UnfinishedSave
{
public:
    UnfinishedSave();
    ~UnfinishedSave();
    UnfinishedSave(const UnfinishedSave &) = delete;
    UnfinishedSave &operator=(const UnfinishedSave &) = delete;

    // A folder this save has just made; folders go again deepest first.
    void madeFolder(const QByteArray &path);
    // The temporary file that is about to be made, or has been, in the folder given by its
    // descriptor, open until forget(). A name too long to be one is not tracked (no file
    // can have it).
    void track(int folder, const QByteArray &name);
    // No temporary file is there (any more): not made, renamed into place, or removed.
    void forget();
    // The save is done: nothing it made goes.
    void finish();

private:
    static constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction m_old[3]{};
    bool m_installed[3]{};
    QList<QByteArray> m_madeFolders;
    bool m_finished = false;
};

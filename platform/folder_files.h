// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "mode_bits.h"
#include "own_files.h"

#include <sys/stat.h>

class UnfinishedSave;

// A folder held open by its descriptor: its files are found through it, whatever its name is
// made of and wherever it is moved meanwhile.
class OpenFolder
{
public:
    OpenFolder() = default;
    // The folder at the path; not open, with the system's error number, when it cannot be.
    static OpenFolder open(const QByteArray &path);
    OpenFolder(OpenFolder &&other) noexcept;
    OpenFolder &operator=(OpenFolder &&other) noexcept;
    ~OpenFolder();

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    const QByteArray &path() const { return m_path; }
    int error() const { return m_error; }

private:
    int m_descriptor = -1;
    int m_error = 0;
    QByteArray m_path;
};

// Reads an opened file from its start, at most limit bytes of it, when the descriptor is an
// ordinary file's: anything else is refused unread, as a pipe could keep the read waiting
// and a device might never end. The one reader of the program's files.
Result<OwnFiles::Contents> readOrdinaryFile(int descriptor, qint64 limit);

// The program's own files on this computer's disks: beside it in its folder, held open from
// the start, and in the user's data folder, made when a file is first kept there.
class FolderFiles final : public OwnFiles
{
public:
    // The user's data folder is given by its path, empty for none.
    FolderFiles(OpenFolder program, QByteArray userFolder, Identity who = Identity::ofThisProcess());

    bool hasFolder(Folder folder) const override;
    QString nameOf(Folder folder, const QString &name) const override;
    bool exists(Folder folder, const QString &name) const override;
    Result<Contents> read(Folder folder, const QString &name, qint64 limit) const override;
    QString replace(Folder folder, const QString &name, const QByteArray &bytes) override;

    // Removes what a save of the named file left behind in either folder when it was ended
    // before it could clean up (killed, or the power cut): only an ordinary file of the
    // user's, named as this program names its temporary files, whose writer no longer runs.
    void removeLeftoverSaves(const QString &name) const;

private:
    // The folder's descriptor for one use: the program's, held for the whole run, or the
    // user's, opened into `held`; below 0 when it cannot be had.
    int descriptorOf(Folder folder, OpenFolder &held) const;
    // A file that is not there yet is made with newMode; its temporary file is told to
    // `unfinished` while it is written.
    QString replaceIn(int folder, const QByteArray &name, const QByteArray &bytes, mode_t newMode,
                      UnfinishedSave &unfinished) const;
    // Why the user's data folder may not be trusted with the user's files, or nothing;
    // what it is, looked at without following a link, lands in info.
    QString userFolderProblem(struct stat &info) const;
    // Makes the user's data folder and the missing ones above it, each told to
    // `unfinished`; why it could not, or nothing.
    QString makeUserFolder(UnfinishedSave &unfinished) const;

    OpenFolder m_program;
    QByteArray m_userFolder;
    Identity m_who;
};

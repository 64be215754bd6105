// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "own_files.h"

#include <QFileInfo>
#include <QString>

#include <memory>

// How this system marks what the user may not change, for the files and folders the program
// writes. Linux reads the mode bits as they apply to the user (root included); Windows reads
// the read-only attribute and leaves the rest to the folder's access list, which the save
// itself meets.
class WriteRules
{
public:
    virtual ~WriteRules() = default;

    // The rules for the user the program runs as.
    static std::unique_ptr<WriteRules> ofThisUser();

    // Whether the file's marks let the user replace it.
    virtual bool letsReplace(const QFileInfo &file) const = 0;
    // Whether the folder's marks let the user add a file to it.
    virtual bool letsAddTo(const QFileInfo &folder) const = 0;
    // Whether the folder (not a link) is the user's own.
    virtual bool isOwn(const QFileInfo &folder) const = 0;
    // Whether other users may change what the folder holds.
    virtual bool othersMayChange(const QFileInfo &folder) const = 0;
};

// A folder as the program reaches it and as messages name it: the same folder, though the
// path may go another way (on Linux, through a descriptor held open on the folder).
struct FolderPath
{
    FolderPath() = default;
    FolderPath(const QString &reachedAt); // named by its path (implicit, for tests and tools)
    FolderPath(QString reachedAt, QString shownAs)
        : path(std::move(reachedAt))
        , shown(std::move(shownAs))
    { }

    QString path;
    QString shown;
};

// The program's own files on this computer's disks: beside it in its folder, and in the
// user's data folder, made when a file is first kept there.
class FolderFiles final : public OwnFiles
{
public:
    // The user's data folder is empty for none.
    FolderFiles(FolderPath program, QString userFolder,
                std::unique_ptr<WriteRules> rules = WriteRules::ofThisUser());

    bool hasFolder(Folder folder) const override;
    QString nameOf(Folder folder, const QString &name) const override;
    bool exists(Folder folder, const QString &name) const override;
    Result<Contents> read(Folder folder, const QString &name, qint64 limit) const override;
    QString replace(Folder folder, const QString &name, const QByteArray &bytes) override;

    // Removes what a save of the named file left behind in either folder when the program
    // was ended before the save could finish (killed, the session ended, the power cut):
    // only an ordinary file of the user's, named as a save names its temporary file
    // (<name>. and letters, digits or dashes), that holds no more than the start of what
    // the save writes (written; zero bytes count where a power cut left them), and that no
    // running program is writing.
    void removeLeftoverSaves(const QString &name, const QByteArray &written) const;

private:
    QString pathOf(Folder folder, const QString &name) const;
    // Why the user's data folder may not be trusted with the user's files, or nothing.
    QString userFolderProblem() const;
    // Makes the user's data folder and the missing ones above it, for the user alone, each
    // added to `made`; why it could not, or nothing.
    QString makeUserFolder(QStringList &made) const;
    QString replaceIn(Folder folder, const QString &name, const QByteArray &bytes) const;

    FolderPath m_program;
    QString m_userFolder;
    std::unique_ptr<WriteRules> m_rules;
};

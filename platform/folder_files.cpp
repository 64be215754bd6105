// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_files.h"

#include "system_files.h"
#include "system_reason.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr auto ForUserAlone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString folderNotFile()
{
    //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
    return OwnFiles::tr("it is a folder, not a file");
}

QString notOrdinary()
{
    //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
    return OwnFiles::tr("it is not an ordinary file");
}

// The mode bits alone: what QFileInfo adds for the user who asks is not the file's own.
QFile::Permissions modeOf(const QFileInfo &file)
{
    return file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Whether the entry is a link (a junction, on Windows), which the program does not follow
// into a folder of the user's.
bool isLink(const QFileInfo &entry)
{
    return entry.isSymLink() || entry.isJunction();
}

} // namespace

FolderPath::FolderPath(const QString &reachedAt)
    : path(reachedAt)
    , shown(SystemFiles::shownPath(reachedAt))
{ }

FolderFiles::FolderFiles(FolderPath program, QString userFolder, std::unique_ptr<WriteRules> rules)
    : m_program(std::move(program))
    , m_userFolder(std::move(userFolder))
    , m_rules(std::move(rules))
{ }

bool FolderFiles::hasFolder(Folder folder) const
{
    return !(folder == Folder::Program ? m_program.path : m_userFolder).isEmpty();
}

QString FolderFiles::pathOf(Folder folder, const QString &name) const
{
    return (folder == Folder::Program ? m_program.path : m_userFolder) + u'/' + name;
}

QString FolderFiles::nameOf(Folder folder, const QString &name) const
{
    if (folder == Folder::Program)
        return m_program.shown + QDir::separator() + name;
    return SystemFiles::shownPath(pathOf(folder, name));
}

bool FolderFiles::exists(Folder folder, const QString &name) const
{
    return hasFolder(folder) && QFileInfo::exists(pathOf(folder, name));
}

Result<OwnFiles::Contents> FolderFiles::read(Folder folder, const QString &name, qint64 limit) const
{
    //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
    const QString missing = OwnFiles::tr("the file does not exist");
    if (!hasFolder(folder))
        return Failure{missing};
    // What is plainly not an ordinary file is refused unopened; the opened file is looked at
    // again, whatever has been put under its name meanwhile.
    const QString path = pathOf(folder, name);
    const QFileInfo info(path);
    if (info.isDir())
        return Failure{folderNotFile()};
    if (info.exists() && !info.isFile())
        return Failure{notOrdinary()};
    const SystemFiles::FileRead read = SystemFiles::readOrdinaryFile(path, limit);
    switch (read.outcome) {
    case SystemFiles::FileRead::Read:
        return read.contents;
    case SystemFiles::FileRead::Folder:
        return Failure{folderNotFile()};
    case SystemFiles::FileRead::NotOrdinary:
        return Failure{notOrdinary()};
    case SystemFiles::FileRead::Missing:
        return Failure{missing};
    case SystemFiles::FileRead::Failed:
        break;
    }
    return Failure{systemReason(read.error)};
}

QString FolderFiles::replace(Folder folder, const QString &name, const QByteArray &bytes)
{
    const SystemFiles::SaveUnderWay underWay;
    if (!hasFolder(folder))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("there is no folder to keep it in");
    // The folders made for the save go again when it fails.
    QStringList made;
    QString error = folder == Folder::User ? makeUserFolder(made) : QString();
    if (error.isEmpty() && folder == Folder::User)
        error = userFolderProblem();
    if (error.isEmpty())
        error = replaceIn(folder, name, bytes);
    if (!error.isEmpty()) {
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
    }
    return error;
}

QString FolderFiles::replaceIn(Folder folder, const QString &name, const QByteArray &bytes) const
{
    const QString folderPath = folder == Folder::Program ? m_program.path : m_userFolder;
    if (!m_rules->letsAddTo(QFileInfo(folderPath)))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("its folder is marked read-only");
    const QFileInfo old(pathOf(folder, name));
    if (old.isDir())
        return folderNotFile();
    const bool replacing = old.isFile();
    if (replacing && !m_rules->letsReplace(old))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("it is marked read-only");

    // The new bytes go to a file of their own beside the old one, which takes the old one's
    // place once it is complete and on the disk; a new file beside the program may be read
    // by everyone, one in the user's folder by the user alone, whatever the umask says.
    QSaveFile file(old.filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return systemReason(SystemFiles::lastError());
    SystemFiles::markBeingWritten(file);
    const QFile::Permissions mode = replacing ? modeOf(old)
            : folder == Folder::User
            ? QFile::ReadOwner | QFile::WriteOwner
            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!file.setPermissions(mode) || file.write(bytes) != bytes.size() || !file.commit())
        return systemReason(SystemFiles::lastError());
    SystemFiles::flushFolder(folderPath);
    return {};
}

QString FolderFiles::userFolderProblem() const
{
    // Trusted as OpenSSH trusts a key file: the user's own folder, which no one else may
    // change. A link is not followed: it could lead into a folder of someone else's.
    const QFileInfo info(m_userFolder);
    const QString folder = SystemFiles::shownPath(m_userFolder);
    if (isLink(info) && !info.exists())
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the link
        return OwnFiles::tr("\"%1\" is a link to something that does not exist").arg(folder);
    if (isLink(info))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the link
        return OwnFiles::tr("\"%1\" is a link to another place, not a folder of the user's own")
                .arg(folder);
    if (!info.isDir())
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the path
        return OwnFiles::tr("\"%1\" is not a folder").arg(folder);
    if (!m_rules->isOwn(info))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("the folder \"%1\" belongs to another user").arg(folder);
    if (m_rules->othersMayChange(info))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("other users may change the folder \"%1\"").arg(folder);
    return {};
}

QString FolderFiles::makeUserFolder(QStringList &made) const
{
    // From the deepest folder that is there down to the data folder, each new one for the
    // user alone, as the XDG rules ask, whatever the umask.
    QStringList missing;
    QString path = QDir::cleanPath(m_userFolder);
    for (QFileInfo entry(path); !entry.exists() && !isLink(entry); entry.setFile(path)) {
        missing.prepend(path);
        const QString parent = entry.path();
        if (parent == path)
            break;
        path = parent;
    }
    if (missing.isEmpty())
        return {};
    if (const QFileInfo there(path); there.isDir() && !m_rules->letsAddTo(there))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("\"%1\" is marked read-only").arg(SystemFiles::shownPath(path));
    for (const QString &folder : missing) {
        if (QDir().mkdir(folder)) {
            made << folder;
            // The umask may have taken bits away (all of them, with umask 777).
            if (!QFile::setPermissions(folder, ForUserAlone))
                return systemReason(SystemFiles::lastError());
            continue;
        }
        const int error = SystemFiles::lastError();
        // Another copy of the program may have made it a moment ago: a folder of the
        // user's own is as good as one made here.
        const QFileInfo there(folder);
        if (there.isDir() && !isLink(there) && m_rules->isOwn(there))
            continue;
        if (isLink(there) && !there.exists())
            return OwnFiles::tr("\"%1\" is a link to something that does not exist")
                    .arg(SystemFiles::shownPath(folder));
        if (there.exists())
            //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the path
            return OwnFiles::tr("\"%1\" is not a folder of the user's own")
                    .arg(SystemFiles::shownPath(folder));
        return systemReason(error);
    }
    return {};
}

void FolderFiles::removeLeftoverSaves(const QString &name, const QByteArray &written) const
{
    // A save's temporary file is named as QSaveFile names it, the file's name, a dot and
    // six letters; earlier versions wrote <name>.saving-<process id>-<8 letters>. Either
    // way the file's name, a dot, and letters, digits and dashes.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(name) + "\\.[A-Za-z0-9-]+"));
    // What such a file holds: what the save writes, cut short anywhere, with zero bytes
    // where a power cut left blocks unwritten. Anything else is not the program's.
    const auto holdsWhatASaveWrites = [&](const QString &path) {
        const SystemFiles::FileRead read = SystemFiles::readOrdinaryFile(path, written.size());
        if (read.outcome != SystemFiles::FileRead::Read || !read.contents.whole)
            return false;
        const QByteArray &bytes = read.contents.bytes;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != written[i] && bytes[i] != '\0')
                return false;
        }
        return true;
    };
    // The user's folder is not followed where it is a link, as it is not for a save.
    const bool userFolderIsLink = isLink(QFileInfo(m_userFolder));
    for (const QString &folder : {m_program.path, userFolderIsLink ? QString() : m_userFolder}) {
        if (folder.isEmpty())
            continue;
        const QFileInfoList entries
                = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            // Plainly ours: an ordinary file (not a link) of the user's, so named, holding
            // what a save writes; removed only when no running copy is writing it.
            if (temporary.match(entry.fileName()).hasMatch() && !isLink(entry) && entry.isFile()
                && m_rules->isOwn(entry) && holdsWhatASaveWrites(entry.filePath()))
                SystemFiles::removeIfAbandoned(entry.filePath());
        }
    }
}

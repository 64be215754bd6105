// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_files.h"

#include "folder_places.h"
#include "readable_path.h"
#include "system_reason.h"
#include "unfinished_save.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why an entry of this kind is not read, or nothing for an ordinary file. A pipe would
// block the read, a device might never end.
QString kindProblem(const struct stat &info)
{
    if (S_ISDIR(info.st_mode))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("it is not an ordinary file");
    return {};
}

class Descriptor
{
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    { }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    // Closes it now, for the error a close can report; 0 when it closed cleanly.
    int close()
    {
        const int result = ::close(std::exchange(m_descriptor, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

int writeAll(int descriptor, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(descriptor, bytes.constData() + written,
                                    std::size_t(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return now < 0 ? errno : EIO;
        written += now;
    }
    return 0;
}

// A name of its own beside the file, for the new bytes until they are complete:
// <name>.saving-<the writer's process id>-<8 letters or digits>, so that one left by a
// writer that is gone can be told from one that is still being written.
constexpr char TemporaryMark[] = ".saving-";
constexpr qsizetype TemporaryLetters = 8;

QByteArray temporaryName(const QByteArray &name)
{
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(TemporaryLetters, Qt::Uninitialized);
    for (char &c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name + TemporaryMark + QByteArray::number(qint64(getpid())) + '-' + suffix;
}

// The writer's process id, when the entry is named as temporaryName() names one for the file.
std::optional<pid_t> writerOfTemporary(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray start = name + TemporaryMark;
    if (!entry.startsWith(start))
        return std::nullopt;
    const QByteArray rest = entry.mid(start.size());
    const qsizetype dash = rest.indexOf('-');
    if (dash <= 0 || rest.size() - dash - 1 != TemporaryLetters)
        return std::nullopt;
    for (char c : rest.mid(dash + 1)) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return std::nullopt;
    }
    for (char c : rest.left(dash)) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 pid = rest.left(dash).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return pid_t(pid);
}

} // namespace

Result<OwnFiles::Contents> readOrdinaryFile(int descriptor, qint64 limit)
{
    struct stat info
    { };
    if (fstat(descriptor, &info) != 0)
        return Failure{systemReason(errno)};
    if (const QString problem = kindProblem(info); !problem.isEmpty())
        return Failure{problem};

    // One byte past the limit tells whether the file goes on.
    OwnFiles::Contents result;
    result.bytes.resize(limit + 1);
    qsizetype got = 0;
    while (got < result.bytes.size()) {
        const ssize_t now = ::read(descriptor, result.bytes.data() + got,
                                   std::size_t(result.bytes.size() - got));
        if (now < 0 && errno == EINTR)
            continue;
        if (now < 0)
            return Failure{systemReason(errno)};
        if (now == 0)
            break;
        got += now;
    }
    result.bytes.truncate(got);
    if (got > limit) {
        result.bytes.truncate(limit);
        result.whole = false;
    }
    return result;
}

OpenFolder OpenFolder::open(const QByteArray &path)
{
    OpenFolder folder;
    folder.m_path = path;
    folder.m_descriptor = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder.m_descriptor < 0)
        folder.m_error = errno;
    return folder;
}

OpenFolder::OpenFolder(OpenFolder &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_error(other.m_error)
    , m_path(std::move(other.m_path))
{ }

OpenFolder &OpenFolder::operator=(OpenFolder &&other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_error, other.m_error);
    std::swap(m_path, other.m_path);
    return *this;
}

OpenFolder::~OpenFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FolderFiles::FolderFiles(OpenFolder program, QByteArray userFolder, Identity who)
    : m_program(std::move(program))
    , m_userFolder(std::move(userFolder))
    , m_who(std::move(who))
{ }

bool FolderFiles::hasFolder(Folder folder) const
{
    return folder == Folder::Program ? m_program.isOpen() : !m_userFolder.isEmpty();
}

QString FolderFiles::nameOf(Folder folder, const QString &name) const
{
    const QByteArray &path = folder == Folder::Program ? m_program.path() : m_userFolder;
    return readablePath(joinedPath(path, QFile::encodeName(name)));
}

int FolderFiles::descriptorOf(Folder folder, OpenFolder &held) const
{
    if (folder == Folder::Program)
        return m_program.isOpen() ? m_program.descriptor() : -1;
    if (m_userFolder.isEmpty())
        return -1;
    held = OpenFolder::open(m_userFolder);
    return held.descriptor();
}

bool FolderFiles::exists(Folder folder, const QString &name) const
{
    OpenFolder held;
    const int dir = descriptorOf(folder, held);
    struct stat info
    { };
    return dir >= 0 && fstatat(dir, QFile::encodeName(name).constData(), &info, 0) == 0;
}

Result<OwnFiles::Contents> FolderFiles::read(Folder folder, const QString &name, qint64 limit) const
{
    //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
    const QString missing = OwnFiles::tr("the file does not exist");
    OpenFolder held;
    const int dir = descriptorOf(folder, held);
    if (dir < 0)
        return Failure{held.error() && held.error() != ENOENT ? systemReason(held.error())
                                                              : missing};
    const QByteArray file = QFile::encodeName(name);

    // What is plainly not an ordinary file is refused unopened. The check is made again on
    // the opened file, which is what is read, whatever has been put under its name meanwhile;
    // nothing waits on the opening.
    struct stat info
    { };
    if (fstatat(dir, file.constData(), &info, 0) == 0 && !kindProblem(info).isEmpty())
        return Failure{kindProblem(info)};
    const Descriptor opened(
            openat(dir, file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (opened.get() < 0)
        return Failure{errno == ENOENT ? missing : systemReason(errno)};
    return readOrdinaryFile(opened.get(), limit);
}

QString FolderFiles::replace(Folder folder, const QString &name, const QByteArray &bytes)
{
    // The folders made for the save go again when it fails, a signal that ends the program
    // included.
    UnfinishedSave unfinished;
    QString error = folder == Folder::User ? makeUserFolder(unfinished) : QString();
    struct stat checked
    { };
    if (error.isEmpty() && folder == Folder::User)
        error = userFolderProblem(checked);
    if (error.isEmpty()) {
        OpenFolder held;
        const int dir = descriptorOf(folder, held);
        struct stat opened
        { };
        // Something else may have been put in the folder's place since it was looked at.
        const bool swapped = dir >= 0 && folder == Folder::User
                && (fstat(dir, &opened) != 0 || opened.st_dev != checked.st_dev
                    || opened.st_ino != checked.st_ino);
        if (swapped)
            //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
            error = OwnFiles::tr("the folder \"%1\" changed while it was written")
                            .arg(readablePath(m_userFolder));
        else if (dir >= 0)
            error = replaceIn(dir, QFile::encodeName(name), bytes,
                              folder == Folder::User ? 0600 : 0644, unfinished);
        else if (held.error())
            error = systemReason(held.error());
        else
            //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
            error = OwnFiles::tr("there is no folder to keep it in");
    }
    if (error.isEmpty())
        unfinished.finish();
    return error;
}

QString FolderFiles::replaceIn(int folder, const QByteArray &name, const QByteArray &bytes,
                               mode_t newMode, UnfinishedSave &unfinished) const
{
    // Read-only is judged by the mode bits as they apply to this user, root included: the
    // system would let root write anything.
    struct stat info
    { };
    if (fstat(folder, &info) != 0)
        return systemReason(errno);
    if (!modeLetsWriteInFolder(info.st_mode, info.st_uid, info.st_gid, m_who))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("its folder is marked read-only");
    struct stat old
    { };
    const bool replacing = fstatat(folder, name.constData(), &old, 0) == 0 && S_ISREG(old.st_mode);
    if (replacing && !modeLetsWriteFile(old.st_mode, old.st_uid, old.st_gid, m_who))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps)
        return OwnFiles::tr("it is marked read-only");

    // The new bytes go to a file of their own beside the old one, which is then renamed over
    // it: the old file stays whole until the new one is complete. Made for the user alone
    // and then given its mode, the old file's or the new one's, whatever the umask says;
    // removed again on every way the save can fail, a signal that ends the program included.
    QByteArray temporary;
    int descriptor = -1;
    int openError = 0;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = temporaryName(name);
        unfinished.track(folder, temporary);
        descriptor = openat(folder, temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        openError = errno;
        if (descriptor < 0) {
            unfinished.forget();
            if (openError != EEXIST)
                break;
        }
    }
    if (descriptor < 0)
        return systemReason(openError);
    Descriptor file(descriptor);

    const mode_t mode = replacing ? old.st_mode & 07777 : newMode;
    int failure = fchmod(file.get(), mode) != 0 ? errno : 0;
    if (!failure)
        failure = writeAll(file.get(), bytes);
    if (!failure && fsync(file.get()) != 0)
        failure = errno;
    if (!failure)
        failure = file.close();
    if (!failure && renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        failure = errno;
    if (failure)
        unlinkat(folder, temporary.constData(), 0);
    unfinished.forget();
    return failure ? systemReason(failure) : QString();
}

QString FolderFiles::userFolderProblem(struct stat &info) const
{
    // Trusted as OpenSSH trusts a key file: the user's own folder, which no one else may
    // change. A link is not followed: it could lead into a folder of someone else's.
    const QString folder = readablePath(m_userFolder);
    if (lstat(m_userFolder.constData(), &info) != 0)
        return systemReason(errno);
    if (S_ISLNK(info.st_mode)) {
        struct stat target
        { };
        if (stat(m_userFolder.constData(), &target) != 0 && errno == ENOENT)
            //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the link
            return OwnFiles::tr("\"%1\" is a link to something that does not exist").arg(folder);
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the link
        return OwnFiles::tr("\"%1\" is a link to another place, not a folder of the user's own")
                .arg(folder);
    }
    if (!S_ISDIR(info.st_mode))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the path
        return OwnFiles::tr("\"%1\" is not a folder").arg(folder);
    if (info.st_uid != m_who.user)
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("the folder \"%1\" belongs to another user").arg(folder);
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("other users may change the folder \"%1\"").arg(folder);
    return {};
}

QString FolderFiles::makeUserFolder(UnfinishedSave &unfinished) const
{
    // From the deepest folder that is there down to the data folder, each new one for the
    // user alone, as the XDG rules ask, whatever the umask.
    QList<QByteArray> missing;
    struct stat info
    { };
    QByteArray path = m_userFolder;
    while (path.size() > 1 && stat(path.constData(), &info) != 0 && errno == ENOENT) {
        missing.prepend(path);
        path = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 1));
    }
    if (missing.isEmpty())
        return {};
    if (stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && !modeLetsWriteInFolder(info.st_mode, info.st_uid, info.st_gid, m_who)) {
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the folder
        return OwnFiles::tr("\"%1\" is marked read-only").arg(readablePath(path));
    }
    for (const QByteArray &folder : missing) {
        if (mkdir(folder.constData(), 0700) == 0) {
            unfinished.madeFolder(folder);
            // The umask may have taken bits away (all of them, with umask 777).
            if (chmod(folder.constData(), 0700) != 0)
                return systemReason(errno);
            continue;
        }
        const int mkdirError = errno;
        // Another copy of the program may have made it a moment ago: a folder of the
        // user's own is as good as one made here.
        struct stat there
        { };
        if (mkdirError == EEXIST && lstat(folder.constData(), &there) == 0 && S_ISDIR(there.st_mode)
            && there.st_uid == m_who.user)
            continue;
        if (mkdirError == EEXIST && lstat(folder.constData(), &there) == 0 && S_ISLNK(there.st_mode)
            && stat(folder.constData(), &there) != 0) {
            //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the link
            return OwnFiles::tr("\"%1\" is a link to something that does not exist")
                    .arg(readablePath(folder));
        }
        //: Reason in a message box, after "Cannot read ...: " or "Cannot save your answer in ...: " (wraps). %1 the path
        return mkdirError == EEXIST
                ? OwnFiles::tr("\"%1\" is not a folder of the user's own").arg(readablePath(folder))
                : systemReason(mkdirError);
    }
    return {};
}

void FolderFiles::removeLeftoverSaves(const QString &name) const
{
    const QByteArray file = QFile::encodeName(name);
    const auto removeIn = [&](int listable) {
        DIR *entries = fdopendir(listable);
        if (!entries) {
            ::close(listable);
            return;
        }
        while (const dirent *entry = readdir(entries)) {
            const std::optional<pid_t> writer = writerOfTemporary(QByteArray(entry->d_name), file);
            if (!writer)
                continue;
            // Plainly ours: an ordinary file of this user's, whose writer is gone (a
            // process of that number, this one included, is not writing it now).
            struct stat info
            { };
            if (fstatat(dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(info.st_mode) || info.st_uid != m_who.user)
                continue;
            if (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH))
                unlinkat(dirfd(entries), entry->d_name, 0);
        }
        closedir(entries);
    };
    if (m_program.isOpen()) {
        const int listable
                = openat(m_program.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listable >= 0)
            removeIn(listable);
    }
    if (!m_userFolder.isEmpty()) {
        const int listable
                = ::open(m_userFolder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (listable >= 0)
            removeIn(listable);
    }
}

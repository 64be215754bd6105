#include "local_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// Makes the folder and the missing folders above it; returns those it made, deepest last,
// or the system's reason why it could not.
QStringList makeFolder(const QString &folder, QString &error)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(folder); !QFileInfo::exists(path);) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    std::error_code failure;
    if (!missing.isEmpty() && !std::filesystem::create_directories(folder.toStdString(), failure) && failure)
        error = QString::fromStdString(failure.message());
    return missing;
}

// Takes away folders made for a write that then failed; any that are no longer empty stay.
void removeFolders(const QStringList &made)
{
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        QDir().rmdir(*it);
}

} // namespace

bool LocalFiles::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

Files::Read LocalFiles::read(const QString &path, qint64 limit) const
{
    // A pipe would block the opening or the read, a device might never end.
    const QFileInfo info(path);
    if (info.isDir())
        return {{}, QCoreApplication::translate("LocalFiles", "it is a folder, not a file")};
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("LocalFiles", "it is not an ordinary file")};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // One byte past the limit tells whether the file goes on.
    Read result{file.read(limit + 1), {}};
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (result.bytes.size() > limit) {
        result.bytes.truncate(limit);
        result.whole = false;
    }
    return result;
}

QString LocalFiles::replace(const QString &path, const QByteArray &bytes)
{
    QString error;
    const QStringList made = makeFolder(QFileInfo(path).path(), error);
    if (error.isEmpty()) {
        // The new text goes to a file of its own beside the old one, which is then renamed
        // over it: the old file stays whole until the new one is complete.
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly))
            error = file.errorString();
        // The bytes wait in the file's buffer; commit() writes them out but does not see that
        // writing fail (a full disk) and would put an empty file in place (QTBUG-75077).
        // flush() does see it, and the temporary file goes with `file`.
        else if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
            error = file.errorString();
    }
    if (!error.isEmpty())
        removeFolders(made);
    return error;
}

#pragma once

#include <QByteArray>
#include <QString>

// Whole-file access to the few files the program keeps. Every failure comes back as the
// system's reason, for the message that names the file.
class Files
{
public:
    struct Read {
        QByteArray bytes;
        QString error;     // empty when the file was read
        bool whole = true; // false when the file goes on past the bytes read

        bool ok() const { return error.isEmpty(); }
    };

    virtual ~Files() = default;

    virtual bool exists(const QString &path) const = 0;
    // Reads the file from its start, at most limit bytes of it. Only an ordinary file is
    // read: a folder, a pipe or a device is refused without being opened.
    virtual Read read(const QString &path, qint64 limit) const = 0;
    // Puts the bytes in place of the file, whole or not at all: a failed or interrupted
    // write leaves the old file as it was. Makes the file's folder when it is missing.
    // Returns the reason on failure, empty on success.
    virtual QString replace(const QString &path, const QByteArray &bytes) = 0;
};

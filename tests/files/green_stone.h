// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

// GREEN's stone file, data/stone3.bmp, and the same picture in other forms and damaged.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

inline QByteArray greenStone()
{
    return fileBytes(QStringLiteral(ZANDREL_DATA_DIR "/stone3.bmp"));
}

// A file beside this folder's tests: green.gif and green-rle8.bmp.
inline QByteArray stoneFixture(const char *name)
{
    return fileBytes(QStringLiteral(FIXTURE_DIR "/") + QLatin1String(name));
}

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        qFatal("cannot write %s", format);
    return bytes;
}

inline QByteArray greenAs(const char *format)
{
    return encoded(QImage::fromData(greenStone()), format);
}

inline QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "image_picture.h"

#include "picture_file.h"

// A handle to some other kind of Picture gives a null image too, because the cast fails for it
// just as for an empty handle.
QImage imageOf(const PictureHandle &picture)
{
    const auto *image = dynamic_cast<const ImagePicture *>(picture.get());
    return image ? image->image() : QImage();
}

// Failing to read and failing to decode both end in a PictureLoadError that names the file, so a
// returned handle always holds an image that is not null.
PictureHandle ImagePictureLoader::load(const std::string &fileName)
{
    const QString name = QString::fromStdString(fileName);
    const auto fail = [&](const QString &reason) {
        return PictureLoadError(m_files.nameOf(OwnFiles::Folder::Program, name).toStdString(),
                                reason.toStdString());
    };
    // One byte past the limit is enough to tell a file that is too large.
    const OwnFiles::Read read
            = m_files.read(OwnFiles::Folder::Program, name, PictureLimits::MaxFileBytes + 1);
    if (!read.ok())
        throw fail(read.error);
    DecodedPicture picture = decodePicture(read.bytes);
    if (picture.image.isNull())
        throw fail(picture.problem);
    return std::make_shared<ImagePicture>(std::move(picture.image));
}

PictureHandle storedRedStone()
{
    // Built on the first call and kept, so later calls share one picture instead of loading the
    // resource again.
    static const PictureHandle stone
            = std::make_shared<ImagePicture>(QImage(QStringLiteral(":/board/red_stone.bmp")));
    return stone;
}

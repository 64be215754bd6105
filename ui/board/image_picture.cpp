#include "image_picture.h"

#include "picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QImage imageOf(const PictureHandle &picture)
{
    const auto *image = dynamic_cast<const ImagePicture *>(picture.get());
    return image ? image->image() : QImage();
}

PictureHandle ImagePictureLoader::load(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    auto fail = [&path](const QString &reason) { return PictureLoadError(path, reason.toStdString()); };

    const QFileInfo info(name);
    if (!info.exists())
        throw fail(QCoreApplication::translate("ImagePictureLoader", "the file does not exist"));
    if (info.isDir())
        throw fail(QCoreApplication::translate("ImagePictureLoader", "it is a folder, not a file"));
    // A pipe or a device would block the read or never end.
    if (!info.isFile())
        throw fail(QCoreApplication::translate("ImagePictureLoader", "it is not an ordinary file"));

    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw fail(QCoreApplication::translate("ImagePictureLoader", "it cannot be opened: %1").arg(file.errorString()));
    // One byte past the limit is enough to tell a file that is too large.
    const QByteArray bytes = file.read(PictureLimits::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw fail(QCoreApplication::translate("ImagePictureLoader", "it cannot be read: %1").arg(file.errorString()));
    file.close();

    DecodedPicture picture = decodePicture(bytes);
    if (picture.image.isNull())
        throw fail(picture.problem);
    return std::make_shared<ImagePicture>(std::move(picture.image));
}

PictureHandle storedRedStone()
{
    static const PictureHandle stone = std::make_shared<ImagePicture>(QImage(QStringLiteral(":/board/red_stone.bmp")));
    return stone;
}

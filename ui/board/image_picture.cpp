#include "image_picture.h"

#include <QFileInfo>
#include <QImageReader>

QImage imageOf(const PictureHandle &picture)
{
    const auto *image = dynamic_cast<const ImagePicture *>(picture.get());
    return image ? image->image() : QImage();
}

PictureHandle ImagePictureLoader::load(const std::string &path)
{
    const QString file = QString::fromStdString(path);
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        const QFileInfo info(file);
        const QString reason = !info.exists() ? QStringLiteral("the file does not exist")
                               : info.isDir() ? QStringLiteral("it is a folder, not a file")
                                              : reader.errorString();
        throw PictureLoadError(path, reason.toStdString());
    }
    return std::make_shared<ImagePicture>(std::move(image));
}

PictureHandle storedRedStone()
{
    static const PictureHandle stone = std::make_shared<ImagePicture>(QImage(QStringLiteral(":/board/red_stone.bmp")));
    return stone;
}

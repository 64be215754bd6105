// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "stone_loader.h"

#include "picture_file.h"

QString StoneLoader::cannotLoad(const QString &file, const QString &reason)
{
    //: Message box text (wraps, no fixed width): %1 is the file name, %2 the reason
    return tr("Cannot load the stone picture \"%1\": %2.").arg(file, reason);
}

Result<QImage> StoneFileLoader::load(const QString &fileName) const
{
    // One byte past the limit is enough to tell a file that is too large.
    const Result<OwnFiles::Contents> read
            = m_files.read(OwnFiles::Folder::Program, fileName, PictureLimits::MaxFileBytes + 1);
    Result<QImage> picture = read ? decodePicture(read->bytes) : Failure{read.message()};
    if (!picture)
        return Failure{
                cannotLoad(m_files.nameOf(OwnFiles::Folder::Program, fileName), picture.message())};
    return picture;
}

QImage storedRedStone()
{
    static const QImage stone(QStringLiteral(":/board/red_stone.bmp"));
    return stone;
}

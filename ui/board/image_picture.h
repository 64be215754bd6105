// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "own_files.h"
#include "picture.h"

#include <QImage>

// A picture the board windows can draw.
class ImagePicture final : public Picture
{
public:
    explicit ImagePicture(QImage image)
        : m_image(std::move(image))
    { }

    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

// The image behind a picture handle; a null image for none.
QImage imageOf(const PictureHandle &picture);

// Reads the picture files beside the program with Qt's image readers.
class ImagePictureLoader final : public PictureLoader
{
public:
    explicit ImagePictureLoader(const OwnFiles &files)
        : m_files(files)
    { }

    PictureHandle load(const std::string &fileName) override;

private:
    const OwnFiles &m_files;
};

// The red stone the board starts with, built into the program.
PictureHandle storedRedStone();

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "picture_file.h"

#include "picture_work.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

namespace {

std::uint32_t le16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

QString tooLarge(std::int64_t width, std::int64_t height)
{
    //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps). %1 x %2 the size the file gives, %3 the largest side allowed
    return PictureFile::tr("its header says %1 x %2 pixels, more than the %3 x %3 a picture may be")
            .arg(width)
            .arg(height)
            .arg(PictureLimits::MaxSide);
}

QString cutShort()
{
    //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
    return PictureFile::tr("it ends before the picture's data does");
}

// Walks a run-length coded BMP body to its end-of-picture mark; false when the file
// ends first. Qt decodes a cut-short one without complaint, leaving the rest black.
bool runLengthDataIsWhole(std::string_view data, bool fourBitPixels)
{
    std::size_t at = 0;
    while (at + 2 <= data.size()) {
        const std::uint8_t count = std::uint8_t(data[at]);
        const std::uint8_t code = std::uint8_t(data[at + 1]);
        at += 2;
        if (count != 0)
            continue; // a run of one value
        if (code == 1)
            return true; // end of picture
        if (code == 0)
            continue; // end of line
        if (code == 2) {
            at += 2; // a jump right and down
            continue;
        }
        // Literal pixels, padded to an even number of bytes.
        const std::size_t literal = fourBitPixels ? (std::size_t(code) + 1) / 2 : code;
        at += literal + (literal & 1);
    }
    return false;
}

QString bmpProblem(std::string_view bytes)
{
    constexpr std::size_t FileHeader = 14;
    if (bytes.size() < FileHeader + 4)
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
        return PictureFile::tr("it ends inside the picture's header");
    const std::uint32_t infoSize = le32(bytes, FileHeader);
    if (infoSize < 12 || bytes.size() - FileHeader < infoSize)
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
        return PictureFile::tr("it ends inside the picture's header");
    const std::uint32_t dataOffset = le32(bytes, 10);

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = le16(bytes, 18);
        height = le16(bytes, 20);
        bitsPerPixel = le16(bytes, 24);
    } else {
        if (infoSize < 20)
            //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
            return PictureFile::tr("it ends inside the picture's header");
        width = std::int32_t(le32(bytes, 18));
        height = std::int32_t(le32(bytes, 22)); // below zero: rows run top-down
        bitsPerPixel = le16(bytes, 28);
        compression = le32(bytes, 30);
    }
    height = std::llabs(height);
    if (width <= 0 || height == 0)
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
        return PictureFile::tr("its header gives no picture size");
    if (width > PictureLimits::MaxSide || height > PictureLimits::MaxSide)
        return tooLarge(width, height);
    if (dataOffset > bytes.size())
        return cutShort();

    const std::string_view data = bytes.substr(dataOffset);
    constexpr std::uint32_t Plain = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3,
                            AlphaBitFields = 6;
    switch (compression) {
    case Plain:
    case BitFields:
    case AlphaBitFields: {
        // Rows padded to four bytes; width and height are small here, so nothing overflows.
        const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        if (std::int64_t(data.size()) < rowBytes * height)
            return cutShort();
        return {};
    }
    case RunLength8:
    case RunLength4:
        return runLengthDataIsWhole(data, compression == RunLength4) ? QString() : cutShort();
    default:
        return {}; // Qt's reader refuses what it does not know.
    }
}

// A JPEG ends with its end-of-image mark, a GIF with its trailer. The readers of both
// hand back what they got from a cut-short file, filled out with grey or black.
QString endMarkProblem(std::string_view bytes, std::string_view end)
{
    return bytes.size() >= end.size() && bytes.substr(bytes.size() - end.size()) == end
            ? QString()
            : cutShort();
}

// A PNG is a run of chunks, each its length, type, data and check, up to the IEND chunk.
// libpng sets aside what a chunk's length says before it reads the chunk, so a few bytes
// claiming a chunk of gigabytes would cost that much memory and seconds of clearing it.
QString pngProblem(std::string_view bytes)
{
    constexpr std::size_t Signature = 8;
    std::size_t at = Signature;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t next = at + 12 + std::uint64_t(be32(bytes, at));
        if (next > bytes.size())
            return cutShort();
        if (bytes.substr(at + 4, 4) == std::string_view("IEND"))
            return {};
        at = std::size_t(next);
    }
    return cutShort();
}

const char *qtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Unknown:
        break;
    }
    return "";
}

bool withinLimits(QSize size)
{
    return size.width() <= PictureLimits::MaxSide
            && std::abs(size.height()) <= PictureLimits::MaxSide;
}

} // namespace

PictureFormat pictureFormatOf(std::string_view bytes)
{
    using namespace std::string_view_literals;
    if (bytes.starts_with("BM"sv))
        return PictureFormat::Bmp;
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv))
        return PictureFormat::Png;
    if (bytes.starts_with("\xff\xd8\xff"sv))
        return PictureFormat::Jpeg;
    if (bytes.starts_with("GIF87a"sv) || bytes.starts_with("GIF89a"sv))
        return PictureFormat::Gif;
    return PictureFormat::Unknown;
}

QString pictureBytesProblem(std::string_view bytes)
{
    using namespace std::string_view_literals;
    switch (pictureFormatOf(bytes)) {
    case PictureFormat::Bmp:
        return bmpProblem(bytes);
    case PictureFormat::Jpeg:
        if (QString problem = endMarkProblem(bytes, "\xff\xd9"sv); !problem.isEmpty())
            return problem;
        return jpegWorkProblem(bytes);
    case PictureFormat::Gif:
        return endMarkProblem(bytes, "\x3b"sv);
    case PictureFormat::Png:
        if (QString problem = pngProblem(bytes); !problem.isEmpty())
            return problem;
        return pngWorkProblem(bytes);
    case PictureFormat::Unknown:
        break;
    }
    return {};
}

Result<QImage> decodePicture(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (bytes.isEmpty())
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
        return Failure{PictureFile::tr("the file is empty")};
    if (bytes.size() > PictureLimits::MaxFileBytes)
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps). %1 a number of bytes
        return Failure{PictureFile::tr("it is larger than %1 bytes, the most a picture file may be")
                               .arg(PictureLimits::MaxFileBytes)};
    const PictureFormat format = pictureFormatOf(view);
    if (format == PictureFormat::Unknown)
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps)
        return Failure{PictureFile::tr("it is not a BMP, PNG, JPEG or GIF picture")};
    if (QString problem = pictureBytesProblem(view); !problem.isEmpty())
        return Failure{std::move(problem)};

    // Read as what the content is, whatever the file's name says, and by that reader alone.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormatName(format));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(PictureLimits::ReaderAllocationMegabytes);
    const QSize announced = reader.size();
    if (announced.isValid() && !withinLimits(announced))
        return Failure{tooLarge(announced.width(), std::abs(announced.height()))};
    QImage image = reader.read();
    if (image.isNull())
        //: Reason in a message box, after "Cannot load the stone picture ...: " (wraps). %1 the picture reader's own reason, in English
        return Failure{
                PictureFile::tr("it cannot be read as a picture: %1").arg(reader.errorString())};
    if (!withinLimits(image.size()))
        return Failure{tooLarge(image.width(), image.height())};
    return image;
}

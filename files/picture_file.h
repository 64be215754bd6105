// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "result.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string_view>

// What a picture file beside the program may be. A real stone is 32 x 32 pixels in about
// 3 KB; the limits only keep a broken or hostile file from costing time or memory.
namespace PictureLimits {
constexpr std::int64_t MaxFileBytes = 1024 * 1024;
constexpr int MaxSide = 256;
// Qt's own ceiling on what one image read may allocate, in megabytes.
constexpr int ReaderAllocationMegabytes = 4;
// A progressive JPEG is shown after all its scans, each a pass over the whole picture:
// tens of thousands of them take seconds. Real files have about ten.
constexpr int MaxJpegScans = 100;
// The JPEG reader keeps its marked segments (comments, application data) in a list it
// walks from its start for each new one: a megabyte of tiny ones takes minutes. Real files
// have a few dozen.
constexpr int MaxJpegSegments = 1000;
// What a PNG's packed data (the picture's, packed text and a colour profile) unpacks to,
// all together. The reader unpacks all of it; a megabyte can unpack to a gigabyte. A
// picture of 256 x 256 pixels needs at most 524,544 bytes.
constexpr std::int64_t MaxPngUnpackedBytes = 2 * 1024 * 1024;
} // namespace PictureLimits

// The formats a picture file may be in, told by its first bytes whatever the file is called.
enum class PictureFormat { Unknown, Bmp, Png, Jpeg, Gif };
PictureFormat pictureFormatOf(std::string_view bytes);

// Why the bytes cannot hold a whole picture of their format within the limits (a header
// or data cut short, a size beyond the limits), found without decoding; empty when
// nothing shows it. Unknown formats are left to the caller.
QString pictureBytesProblem(std::string_view bytes);

// The picture decoded from a whole file's bytes; fails with the reason it cannot be.
Result<QImage> decodePicture(const QByteArray &bytes);

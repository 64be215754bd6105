#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <string_view>

// What the picture checks share: the context their reasons are translated in, and the
// big-endian numbers PNG and JPEG store. The caller checks the bytes are there.
class PictureFile
{
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

inline std::uint32_t be16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
}

inline std::uint32_t be32(std::string_view bytes, std::size_t at)
{
    return be16(bytes, at) << 16 | be16(bytes, at + 2);
}

// Checks of what decoding a picture would cost, made without decoding it: files within the
// size limits whose decoding would still take seconds are told by their structure. Each
// gives the limit broken, or nothing.

// The number of scans (passes over the picture) and of marked segments in a JPEG.
QString jpegWorkProblem(std::string_view bytes);
// What a whole PNG's packed data unpacks to; chunks are taken to be whole (checked before).
QString pngWorkProblem(std::string_view bytes);

#include "picture_work.h"

#include "picture_file.h"

#include <array>
#include <cstdint>

#include <zlib.h>

namespace {

bool byteIs(std::string_view bytes, std::size_t at, unsigned value)
{
    return at < bytes.size() && std::uint8_t(bytes[at]) == value;
}

// The first byte after a scan's coded data: where the next mark starts. In the data a 0xFF
// byte is followed by 0 (a plain 0xFF), a restart mark, or more 0xFF padding.
std::size_t afterCodedData(std::string_view bytes, std::size_t at)
{
    while (at < bytes.size()) {
        if (!byteIs(bytes, at, 0xFF)) {
            ++at;
            continue;
        }
        if (at + 1 >= bytes.size())
            return bytes.size();
        const std::uint8_t next = std::uint8_t(bytes[at + 1]);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else if (next == 0xFF)
            ++at;
        else
            return at;
    }
    return at;
}

// Unpacks a zlib stream fed in pieces, counting what it unpacks to; the unpacked bytes
// themselves are thrown away.
class UnpackedCount
{
public:
    UnpackedCount() { m_open = inflateInit(&m_stream) == Z_OK; }
    UnpackedCount(const UnpackedCount &) = delete;
    UnpackedCount &operator=(const UnpackedCount &) = delete;
    ~UnpackedCount()
    {
        if (m_open)
            inflateEnd(&m_stream);
    }

    // Feeds the next piece; stops counting at the stream's end or at a fault, which the
    // reader itself reports. False once more than `budget` bytes have come out in all.
    bool feed(std::string_view packed, std::int64_t budget)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
        m_stream.avail_in = uInt(packed.size());
        while (m_open && m_stream.avail_in > 0) {
            std::array<Bytef, 16384> scratch{};
            m_stream.next_out = scratch.data();
            m_stream.avail_out = uInt(scratch.size());
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            m_count += std::int64_t(scratch.size() - m_stream.avail_out);
            if (m_count > budget)
                return false;
            if (result != Z_OK) {
                inflateEnd(&m_stream);
                m_open = false;
            }
        }
        return true;
    }

    std::int64_t count() const { return m_count; }

private:
    z_stream m_stream{};
    bool m_open = false;
    std::int64_t m_count = 0;
};

// Where the packed part of a text or profile chunk's data starts, or npos when it holds
// nothing packed: zTXt and iCCP after their name and method byte, iTXt after its name, its
// flag (1 when packed), method, language and translated name.
std::size_t packedStart(std::string_view type, std::string_view data)
{
    const std::size_t name = data.find('\0');
    if (name == std::string_view::npos)
        return std::string_view::npos;
    if (type == "zTXt" || type == "iCCP")
        return name + 2;
    if (type != "iTXt" || !byteIs(data, name + 1, 1))
        return std::string_view::npos;
    const std::size_t language = data.find('\0', name + 3);
    const std::size_t translated = language == std::string_view::npos ? language : data.find('\0', language + 1);
    return translated == std::string_view::npos ? translated : translated + 1;
}

} // namespace

QString jpegWorkProblem(std::string_view bytes)
{
    int segments = 0;
    int scans = 0;
    std::size_t at = 2; // after the start-of-image mark
    while (at < bytes.size()) {
        // A mark is 0xFF, maybe more 0xFF, and its code; the reader skips stray bytes before one.
        if (!byteIs(bytes, at, 0xFF)) {
            ++at;
            continue;
        }
        while (byteIs(bytes, at, 0xFF))
            ++at;
        if (at >= bytes.size())
            break;
        const std::uint8_t code = std::uint8_t(bytes[at++]);
        if (code == 0xD9) // end of image
            break;
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue; // marks without a segment
        if (++segments > PictureLimits::MaxJpegSegments) {
            return PictureFile::tr("it has more than %1 marked segments, the most a JPEG may have")
                .arg(PictureLimits::MaxJpegSegments);
        }
        if (at + 2 > bytes.size())
            break;
        at += be16(bytes, at);
        if (code == 0xDA) { // start of scan
            if (++scans > PictureLimits::MaxJpegScans) {
                return PictureFile::tr("it has more than %1 scans, the most a JPEG may have")
                    .arg(PictureLimits::MaxJpegScans);
            }
            at = afterCodedData(bytes, at);
        }
    }
    return {};
}

QString pngWorkProblem(std::string_view bytes)
{
    const QString tooMuch =
        PictureFile::tr("its packed data unpacks to more than %1 bytes, the most a PNG may hold")
            .arg(PictureLimits::MaxPngUnpackedBytes);
    std::int64_t unpacked = 0;
    UnpackedCount picture; // the image data, one stream across all its chunks
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::size_t length = be32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (type == "IEND")
            break;
        if (type == "IDAT") {
            if (!picture.feed(data, PictureLimits::MaxPngUnpackedBytes - unpacked))
                return tooMuch;
            continue;
        }
        const std::size_t start = packedStart(type, data);
        if (start >= data.size())
            continue;
        UnpackedCount text;
        if (!text.feed(data.substr(start), PictureLimits::MaxPngUnpackedBytes - unpacked - picture.count()))
            return tooMuch;
        unpacked += text.count();
    }
    return {};
}

/*
 * Builds pictures and texts in memory that are small in bytes but long to work through. The JPEGs
 * start as a plain picture encoded by Qt, whose marks are counted so that just the missing scans
 * or comments are added. The PNGs are put together chunk by chunk, with zlib packing the data. The
 * texts repeat one line up to a size. stoneFiles and agreementTexts call these builders with fixed
 * numbers.
 */
#include "slow_inputs.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <array>

#include <zlib.h>

namespace {

// The number as the four bytes PNG stores it in, most significant first.
QByteArray bigEndianBytes(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// The length counts the data alone, while the check covers type and data, as PNG demands.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    const quint32 check = quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size())));
    return bigEndianBytes(quint32(data.size())) + body + bigEndianBytes(check);
}

QByteArray packed(const QByteArray &raw)
{
    // size goes in as the room there is, enough for data that does not shrink, and comes back as
    // the bytes used.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
    out.truncate(qsizetype(size));
    return out;
}

// That many zero bytes, packed as they come, without ever holding them all.
QByteArray packedZeros(qint64 count)
{
    z_stream stream{};
    deflateInit(&stream, 9);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    std::array<Bytef, 65536> buffer{};
    int flush = Z_NO_FLUSH;
    do {
        const qint64 now = std::min<qint64>(count, zeros.size());
        count -= now;
        // Without Z_FINISH on the last block the stream would lack its end. 2 MiB takes two
        // rounds: the first leaves 1 MiB, the second leaves 0 and finishes.
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(now);
        // A buffer filled to the brim may mean that deflate has more to give, so it is called
        // again until room is left over.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char *>(buffer.data()), qsizetype(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

QByteArray pngHeader(int side)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
           + pngChunk("IHDR", bigEndianBytes(quint32(side)) + bigEndianBytes(quint32(side)) + QByteArray("\x08\x00\x00\x00\x00", 5));
}

QByteArray greyJpeg(bool progressive)
{
    QImage image(256, 256, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The marks that start segments, in a JPEG written by Qt (no stray bytes, no padding).
int countMarks(const QByteArray &jpeg, char code)
{
    int count = 0;
    // Starts past the two-byte start mark, which has no length. A code of 0 counts every segment
    // before the end-of-image mark.
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        const char mark = jpeg[at + 1];
        if (mark == '\xD9')
            break;
        if (code == 0 || mark == code)
            ++count;
        // The stored length includes its own two bytes but not the mark's: a one-byte comment
        // stores 3 and takes 5.
        at += 2 + (quint8(jpeg[at + 2]) << 8 | quint8(jpeg[at + 3]));
        if (mark == '\xDA') { // skip the coded data to the next mark
            while (at + 1 < jpeg.size() && !(jpeg[at] == '\xFF' && jpeg[at + 1] != '\0'))
                ++at;
        }
    }
    return count;
}

// Rounds down to whole lines, so the text never exceeds totalBytes; the newline keeps the divisor
// above zero.
QByteArray utf8Lines(const QString &line, qsizetype totalBytes)
{
    const QByteArray one = line.toUtf8() + '\n';
    return one.repeated(totalBytes / one.size());
}

} // namespace

// Qt's own scans count towards the total; if they already reach it, none is added. The end mark
// comes off first, as a reader stops there, and goes back on last.
QByteArray SlowInputs::jpegWithScans(int scans)
{
    QByteArray bytes = greyJpeg(true);
    const int extra = scans - countMarks(bytes, '\xDA');
    bytes.chop(2); // the end-of-image mark
    // A table of one code, '0', for 0xA0: a run of 1024 to 2047 blocks without detail.
    bytes += QByteArray("\xFF\xC4\x00\x14\x13", 5) + QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray("\xA0", 1);
    // A scan of the first detail band of the one component with that table: the code and
    // ten 0 bits make the run 1024, every block of the picture; ones pad the byte.
    const QByteArray scan("\xFF\xDA\x00\x08\x01\x01\x03\x01\x3F\x00\x00\x1F", 12);
    for (int i = 0; i < extra; ++i)
        bytes += scan;
    return bytes + "\xFF\xD9";
}

// The comments go in straight after the start mark, five bytes each, so 200000 segments add less
// than 1 MB.
QByteArray SlowInputs::jpegWithSegments(int segments)
{
    const QByteArray base = greyJpeg(false);
    const int extra = segments - countMarks(base, 0);
    return base.left(2) + QByteArray("\xFF\xFE\x00\x03x", 5).repeated(extra) + base.mid(2);
}

// Each row is a filter byte and 256 pixels, so the picture itself takes 256 x 257 = 65,792 bytes.
QByteArray SlowInputs::pngUnpackingTo(qint64 bytes)
{
    return pngHeader(256) + pngChunk("IDAT", packedZeros(bytes)) + pngChunk("IEND", {});
}

// The text is packed once and the finished chunk repeated. Any type but iTXt gets the zTXt layout,
// which has no packed flag and no language fields.
QByteArray SlowInputs::pngWithPackedText(const char *type, int chunks, qint64 each)
{
    const QByteArray text = packed(QByteArray(each, 'a'));
    const QByteArray data = QByteArray(type) == "iTXt" ? QByteArray("Comment\0\x01\0\0\0", 12) + text
                                                       : QByteArray("Comment\0\0", 9) + text;
    QByteArray bytes = pngHeader(16) + pngChunk(type, data).repeated(chunks);
    return bytes + pngChunk("IDAT", packed(QByteArray(16 * 17, '\0'))) + pngChunk("IEND", {});
}

QByteArray SlowInputs::linesOfText(int lines)
{
    return QByteArray("x\n").repeated(lines);
}

// With 30 marks and a length of 2000, a letter is 31 characters, 64 of them fit, and the line has
// 1984.
QByteArray SlowInputs::markedLetters(int marks, int lineLength)
{
    const QString letter = u'a' + QString(marks, QChar(0x0301));
    const QString line = letter.repeated(lineLength / letter.size());
    return utf8Lines(line, 1000 * 1000);
}

QByteArray SlowInputs::mixedDirections(int lineLength)
{
    const QString pair = QString(QChar(0x05D0)) + u'a';
    return utf8Lines(pair.repeated(lineLength / 2), 1000 * 1000);
}

// Each call builds every file anew, the gibibyte of zeros included, so keep the result rather than
// call twice.
QList<SlowInputs::Named> SlowInputs::stoneFiles()
{
    return {
        {QStringLiteral("jpeg-100-scans.jpg"), jpegWithScans(100), true},
        {QStringLiteral("jpeg-80000-scans.jpg"), jpegWithScans(80000), false},
        {QStringLiteral("jpeg-1000-segments.jpg"), jpegWithSegments(1000), true},
        {QStringLiteral("jpeg-200000-comments.jpg"), jpegWithSegments(200000), false},
        {QStringLiteral("png-unpacks-to-2-mib.png"), pngUnpackingTo(2 * 1024 * 1024), true},
        {QStringLiteral("png-unpacks-to-1-gib.png"), pngUnpackingTo(qint64(1) << 30), false},
        {QStringLiteral("png-100-texts-of-8-mb.png"), pngWithPackedText("zTXt", 100, 8000000), false},
    };
}

// 9999 marks and their letter fill a line of 10000 characters exactly.
QList<SlowInputs::Named> SlowInputs::agreementTexts()
{
    return {
        {QStringLiteral("5000-lines.txt"), linesOfText(5000), true},
        {QStringLiteral("500000-lines.txt"), linesOfText(500000), false},
        {QStringLiteral("mixed-directions-in-lines-of-2000.txt"), mixedDirections(2000), true},
        {QStringLiteral("mixed-directions-in-lines-of-10000.txt"), mixedDirections(10000), true},
        {QStringLiteral("30-marks-a-letter.txt"), markedLetters(30, 2000), true},
        {QStringLiteral("10000-marks-a-letter.txt"), markedLetters(9999, 10000), false},
        {QStringLiteral("one-line-of-a-million.txt"), QByteArray(1000 * 1000, 'w'), true},
    };
}

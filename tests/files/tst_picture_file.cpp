// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// A stone file's bytes, decoded or refused: every format a stone may come in, every way a
// file can be damaged or too large, and files within the size limit whose decoding would
// take seconds (made by tools/slow_inputs), told by their structure and refused with the
// limit they break, while files that reach each limit exactly are still shown.

#include "green_stone.h"
#include "picture_file.h"
#include "slow_inputs.h"

#include <QTest>

namespace {

// The green stone as a PNG whose text chunk after the picture says it holds 2 GB: a few
// bytes that would have libpng set aside that much.
QByteArray pngClaimingHugeText()
{
    // An IEND chunk is 12 bytes: four of length, four of type, no data and four of checksum. With
    // it gone, the added chunk follows the picture's data directly.
    QByteArray bytes = greenAs("png").chopped(12); // without IEND
    // Chunk lengths are big-endian, so this one reads 2147483632. That is just under the 2^31 - 1
    // the PNG format allows, so the number is a legal length, yet seven bytes follow the type.
    bytes += QByteArray::fromHex("7ffffff0") + "tEXt" + "Comment";
    return bytes;
}

// The green stone with its header's width and height (little-endian, at 18 and 22) replaced.
QByteArray greenClaiming(qint32 width, qint32 height)
{
    QByteArray bytes = greenStone();
    for (int i = 0; i < 4; ++i) {
        // The cast comes before the shift so that a negative height keeps its two's complement
        // bits: -32 is 0xffffffe0 and is stored as e0 ff ff ff; 100000 is 0x000186a0 and is stored
        // as a0 86 01 00.
        bytes[18 + i] = char((quint32(width) >> (8 * i)) & 0xff);
        bytes[22 + i] = char((quint32(height) >> (8 * i)) & 0xff);
    }
    return bytes;
}

// The green stone with its rows stored top-down, as a negative height says.
QByteArray greenTopDown()
{
    const QByteArray bottomUp = greenStone();
    QByteArray bytes = greenClaiming(32, -32);
    // The file header takes 14 bytes and the info header 40. A row is 96 bytes, already a multiple
    // of four, so no padding stands between rows.
    constexpr int Header = 54, Row = 32 * 3;
    // Row 0 takes the 96 bytes at 54 + 31 * 96 = 3030, the last row of the bottom-up file. Reading
    // from a separate copy keeps the second half from picking up rows already overwritten.
    for (int row = 0; row < 32; ++row)
        bytes.replace(Header + row * Row, Row, bottomUp.mid(Header + (31 - row) * Row, Row));
    return bytes;
}

// What a decoded file must show.
enum class Shown { Nothing, TheGreenStone, AsQtReadsIt };

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the namespace
// that holds the enum.
Q_DECLARE_METATYPE(Shown)

class TestPictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodePicture_data();
    void decodePicture();
};

// A row with an empty problem names a picture to show, and a row with a message says
// Shown::Nothing. Keep the two columns in step, as the test checks the message and the refusal
// separately.
void TestPictureFile::decodePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // empty: shown
    QTest::addColumn<Shown>("shown");

    const QByteArray green = greenStone();
    const QString cutShort = QStringLiteral("it ends before the picture's data does");
    QTest::newRow("the BMP as installed") << green << "" << Shown::TheGreenStone;
    QTest::newRow("a PNG") << greenAs("png") << "" << Shown::TheGreenStone;
    QTest::newRow("a GIF") << stoneFixture("green.gif") << "" << Shown::TheGreenStone;
    // JPEG loses detail, so the decoded pixels need not equal the BMP's and the row asks for the
    // size alone.
    QTest::newRow("a JPEG") << greenAs("jpeg") << "" << Shown::AsQtReadsIt;
    QTest::newRow("a run-length coded BMP")
            << stoneFixture("green-rle8.bmp") << "" << Shown::TheGreenStone;
    QTest::newRow("a BMP stored top-down") << greenTopDown() << "" << Shown::TheGreenStone;

    QTest::newRow("zero bytes") << QByteArray() << "the file is empty" << Shown::Nothing;
    QTest::newRow("not a picture") << QByteArray("Green is the colour of the second player.\n")
                                   << "it is not a BMP, PNG, JPEG or GIF picture" << Shown::Nothing;
    // The cut at 20 falls inside the width, which takes bytes 18 to 21.
    QTest::newRow("truncated in the header")
            << green.left(20) << "it ends inside the picture's header" << Shown::Nothing;
    // Behind the 54 header bytes are 946 of pixels: nine whole rows of 96 and 82 bytes of the
    // tenth.
    QTest::newRow("truncated in the pixels") << green.left(1000) << cutShort << Shown::Nothing;
    QTest::newRow("one byte short") << green.chopped(1) << cutShort << Shown::Nothing;
    QTest::newRow("run-length coded, truncated")
            << stoneFixture("green-rle8.bmp").chopped(2) << cutShort << Shown::Nothing;
    // The product is 10,000,000,000 pixels, more than 32 bits can count, in a file no longer than
    // the stone itself.
    QTest::newRow("header claims 100000 x 100000")
            << greenClaiming(100000, 100000)
            << "its header says 100000 x 100000 pixels, more than the 256 x 256 a picture may be"
            << Shown::Nothing;
    QTest::newRow("header claims no width")
            << greenClaiming(0, 32) << "its header gives no picture size" << Shown::Nothing;
    // The pixels are left unset, as the expected refusal speaks of the header's size alone.
    QTest::newRow("a PNG of 300 x 300")
            << encoded(QImage(300, 300, QImage::Format_RGB32), "png")
            << "its header says 300 x 300 pixels, more than the 256 x 256 a picture may be"
            << Shown::Nothing;
    // The stone in front is complete and could be decoded, so it is the length of the whole that
    // must refuse this one.
    QTest::newRow("larger than a megabyte")
            << green + QByteArray(1024 * 1024, '\0')
            << "it is larger than 1048576 bytes, the most a picture file may be" << Shown::Nothing;
    // The signature and the header chunk take 8 + 25 = 33 bytes. At 60 the header is whole, hence
    // this reason and not the one about the header.
    QTest::newRow("a truncated PNG") << greenAs("png").left(60) << cutShort << Shown::Nothing;
    QTest::newRow("a PNG without its end chunk")
            << greenAs("png").chopped(12) << cutShort << Shown::Nothing;
    QTest::newRow("a PNG chunk claiming 2 GB")
            << pngClaimingHugeText() << cutShort << Shown::Nothing;
    QTest::newRow("a truncated JPEG") << greenAs("jpeg").chopped(100) << cutShort << Shown::Nothing;
    QTest::newRow("a truncated GIF")
            << stoneFixture("green.gif").chopped(10) << cutShort << Shown::Nothing;

    using namespace SlowInputs;
    const QString scans = QStringLiteral("it has more than 100 scans, the most a JPEG may have");
    const QString segments
            = QStringLiteral("it has more than 1000 marked segments, the most a JPEG may have");
    const QString unpacked = QStringLiteral(
            "its packed data unpacks to more than 2097152 bytes, the most a PNG may hold");
    const qint64 mebibyte = 1024 * 1024;
    // Here and below, a limit is tried at its exact value, which must pass, and at one more, which
    // must not.
    QTest::newRow("JPEG of 100 scans") << jpegWithScans(100) << "" << Shown::AsQtReadsIt;
    QTest::newRow("JPEG of 101 scans") << jpegWithScans(101) << scans << Shown::Nothing;
    QTest::newRow("JPEG of 80,000 scans (4 s to decode)")
            << jpegWithScans(80000) << scans << Shown::Nothing;
    QTest::newRow("JPEG of 1000 segments") << jpegWithSegments(1000) << "" << Shown::AsQtReadsIt;
    QTest::newRow("JPEG of 1001 segments") << jpegWithSegments(1001) << segments << Shown::Nothing;
    QTest::newRow("JPEG of 200,000 comments (minutes to read)")
            << jpegWithSegments(200000) << segments << Shown::Nothing;
    // Two mebibytes are 2097152 bytes, exactly the number in the message.
    QTest::newRow("PNG unpacking to 2 MiB")
            << pngUnpackingTo(2 * mebibyte) << "" << Shown::AsQtReadsIt;
    QTest::newRow("PNG unpacking to a byte more")
            << pngUnpackingTo(2 * mebibyte + 1) << unpacked << Shown::Nothing;
    QTest::newRow("PNG unpacking to 100 MB (2 s)")
            << pngUnpackingTo(100 * 1000 * 1000) << unpacked << Shown::Nothing;
    QTest::newRow("PNG with packed text of 1 MiB")
            << pngWithPackedText("zTXt", 1, mebibyte) << "" << Shown::AsQtReadsIt;
    QTest::newRow("PNG with 100 packed texts of 8 MB (18 s)")
            << pngWithPackedText("zTXt", 100, 8000000) << unpacked << Shown::Nothing;
    // One of these texts alone stays under the limit; together they make 3145728 bytes. The row
    // fails if chunks are measured one at a time instead of added up.
    QTest::newRow("PNG with 3 packed international texts of 1 MiB")
            << pngWithPackedText("iTXt", 3, mebibyte) << unpacked << Shown::Nothing;
}

void TestPictureFile::decodePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(Shown, shown);

    // The leading colons reach the function under test; without them the name would mean this
    // slot.
    const Result<QImage> picture = ::decodePicture(bytes);

    // A picture that decodes has an empty message. A failed comparison returns at once, so the
    // later calls to value() are not reached with a refusal where a picture was expected.
    QCOMPARE(picture.message(), problem);
    QCOMPARE(!picture.ok(), shown == Shown::Nothing);
    if (picture)
        QVERIFY(!picture->isNull());
    // The reference is Qt's own reading of the BMP. Both sides pass through asRgb() so that a
    // difference in pixel format, as between a GIF and a BMP, does not count as a different
    // picture.
    if (shown == Shown::TheGreenStone)
        QCOMPARE(asRgb(picture.value()), asRgb(QImage::fromData(greenStone())));
    if (shown == Shown::AsQtReadsIt)
        QCOMPARE(picture.value().size(), QImage::fromData(bytes).size());
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picture_file.moc"

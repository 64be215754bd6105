// Stone files within the size limit whose decoding would take seconds: told by their
// structure and refused with the limit they break, while files that reach each limit
// exactly are still shown. Made by tools/slow_inputs.

#include "picture_file.h"
#include "slow_inputs.h"

#include <QTest>

// Runs decodePicture over generated JPEG and PNG files and compares the outcome with the row's
// expected problem text. The data function builds each file through SlowInputs and the test
// function fetches one row at a time. Scans, segments and unpacked bytes are each tried at the
// limit and one past it, such as 100 and 101 scans, so a limit moved by one fails a row. No time
// is measured: a slow refusal shows only as a slow run.
class tst_PictureWork : public QObject
{
    Q_OBJECT

private slots:
    void workIsBoundedByStructure_data();
    void workIsBoundedByStructure();
};

void tst_PictureWork::workIsBoundedByStructure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // empty: shown

    using namespace SlowInputs;
    const QString scans = QStringLiteral("it has more than 100 scans, the most a JPEG may have");
    const QString segments = QStringLiteral("it has more than 1000 marked segments, the most a JPEG may have");
    const QString unpacked = QStringLiteral("its packed data unpacks to more than 2097152 bytes, the most a PNG may hold");
    const qint64 mebibyte = 1024 * 1024;

    QTest::newRow("JPEG of 100 scans") << jpegWithScans(100) << "";
    QTest::newRow("JPEG of 101 scans") << jpegWithScans(101) << scans;
    QTest::newRow("JPEG of 80,000 scans (4 s to decode)") << jpegWithScans(80000) << scans;
    QTest::newRow("JPEG of 1000 segments") << jpegWithSegments(1000) << "";
    QTest::newRow("JPEG of 1001 segments") << jpegWithSegments(1001) << segments;
    QTest::newRow("JPEG of 200,000 comments (minutes to read)") << jpegWithSegments(200000) << segments;
    QTest::newRow("PNG unpacking to 2 MiB") << pngUnpackingTo(2 * mebibyte) << "";
    QTest::newRow("PNG unpacking to a byte more") << pngUnpackingTo(2 * mebibyte + 1) << unpacked;
    QTest::newRow("PNG unpacking to 100 MB (2 s)") << pngUnpackingTo(100 * 1000 * 1000) << unpacked;
    QTest::newRow("PNG with packed text of 1 MiB") << pngWithPackedText("zTXt", 1, mebibyte) << "";
    QTest::newRow("PNG with 100 packed texts of 8 MB (18 s)") << pngWithPackedText("zTXt", 100, 8000000) << unpacked;
    // Three texts of 1048576 bytes make 3145728, past the 2097152 allowed, though none exceeds it
    // alone: the sizes have to be added up.
    QTest::newRow("PNG with 3 packed international texts of 1 MiB") << pngWithPackedText("iTXt", 3, mebibyte) << unpacked;
}

void tst_PictureWork::workIsBoundedByStructure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    // A file over the size limit could be refused for its size, and the row would then prove
    // nothing about its structure.
    QVERIFY(bytes.size() <= PictureLimits::MaxFileBytes);

    const DecodedPicture picture = decodePicture(bytes);

    QCOMPARE(picture.problem, problem);
    QCOMPARE(picture.image.isNull(), !problem.isEmpty());
}

QTEST_GUILESS_MAIN(tst_PictureWork)
#include "tst_picture_work.moc"

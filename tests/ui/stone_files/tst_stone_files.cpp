// Stone files that are damaged, replaced or gone: pressing "Get a Stone" shows GREEN's
// stone from stone3.bmp, or a message that names the file and the reason, after which the
// game goes on as it was before the button was pressed.

#include "../info/info_fakes.h"
#include "clock.h"
#include "data_files.h"
#include "folder_files.h"
#include "form1.h"
#include "image_picture.h"
#include "mdiform1.h"
#include "module1.h"
#include "picture_box.h"
#include "random_source.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Stops the whole run when a file cannot be read. An empty array returned instead would pass for
// the "zero bytes" case and hide a missing fixture.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Reads the installed file, not the copy in a Run's folder, so it stays the reference after a test
// has damaged that copy.
QByteArray greenStone()
{
    return fileBytes(QStringLiteral(ZANDREL_DATA_DIR "/stone3.bmp"));
}

QByteArray fixture(const char *name)
{
    return fileBytes(QStringLiteral(FIXTURE_DIR "/") + QLatin1String(name));
}

// The buffer writes straight into the byte array, which grows as the image is encoded. A format
// that Qt cannot write here ends the run, so no row is ever built on empty bytes.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        qFatal("cannot write %s", format);
    return bytes;
}

QByteArray greenAs(const char *format)
{
    return encoded(QImage::fromData(greenStone()), format);
}

// The green stone as a PNG whose text chunk after the picture says it holds 2 GB: a few
// bytes that would have libpng set aside that much.
QByteArray pngClaimingHugeText()
{
    QByteArray bytes = greenAs("png").chopped(12); // without IEND
    // A PNG chunk starts with its length, big-endian: 7ffffff0 is 2147483632 bytes, of which only
    // the seven of "Comment" follow.
    bytes += QByteArray::fromHex("7ffffff0") + "tEXt" + "Comment";
    return bytes;
}

// The green stone with its header's width and height (little-endian, at 18 and 22) replaced.
QByteArray greenClaiming(qint32 width, qint32 height)
{
    // Only the eight header bytes change; the pixels stay those of a 32 x 32 picture. 100000 is
    // 0x000186a0 and is stored as a0 86 01 00. The cast to unsigned makes the shifts work for
    // negative sizes too: -32 becomes 0xffffffe0, stored as e0 ff ff ff.
    QByteArray bytes = greenStone();
    for (int i = 0; i < 4; ++i) {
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
    // The pixels start after 54 header bytes, and a row of 32 pixels at 3 bytes takes 96, a
    // multiple of 4, so BMP rows need no padding here. Row 0 is filled from row 31, at 54 + 31 *
    // 96 = 3030. Reading from the separate bottomUp copy matters: swapping within one array would
    // overwrite rows still to be read.
    constexpr int Header = 54, Row = 32 * 3;
    for (int row = 0; row < 32; ++row)
        bytes.replace(Header + row * Row, Row, bottomUp.mid(Header + (31 - row) * Row, Row));
    return bytes;
}

// How the stone file is put in place: written with the given bytes, or something else.
enum class Place { Bytes, Missing, Folder, Pipe };

// The frame with the real picture loader over a folder of the test's own, and hooks that
// remember what the run said and how it ended.
struct Run {
    // The order of these members matters. The folder must exist before files opens its path, and
    // pictures is built on files. The frame is declared last, so it is destroyed first, while the
    // services it was given still exist.
    QTemporaryDir folder;
    FolderFiles files{OpenFolder::open(QFile::encodeName(folder.path())), {}};
    Module1 shared;
    SystemClock clock;
    SeededRandom random;
    ImagePictureLoader pictures{files};
    FakeInfoPlatform platform;
    QStringList errors;
    QList<int> endings;
    std::unique_ptr<MDIForm1> frame;

    Run()
    {
        // The data files are copied before the frame is made and loaded, so the program starts
        // with good files and a test can then damage its own copies without touching the installed
        // ones.
        for (const QString &name : ProgramDataFiles)
            QFile::copy(QStringLiteral(ZANDREL_DATA_DIR "/") + name, folder.filePath(name));
        // The second and third hooks only record, so a test can go on to check what was reported
        // and whether the program asked to end. They capture this, so a Run has to stay where it
        // was built.
        ProgramHooks hooks{
            [](const QString &) {},
            [this](const QString &text) { errors << text; },
            [this](int status) { endings << status; },
        };
        frame = std::make_unique<MDIForm1>(FrameServices{hooks, {shared, clock, random, pictures}, platform.services()});
        frame->load();
    }

    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    void placeGreenStone(Place place, const QByteArray &bytes) { placeStone("stone3.bmp", place, bytes); }

    // A failed QVERIFY or QCOMPARE in here leaves only this function, not the test that called it.
    // A caller that must not go on with a wrongly placed file checks QTest::currentTestFailed()
    // afterwards.
    void placeStone(const char *name, Place place, const QByteArray &bytes)
    {
        const QString green = path(name);
        // The good copy has to go first: mkdir and mkfifo both fail on a name that is taken. For
        // Place::Missing this is all the work.
        QFile::remove(green);
        switch (place) {
        // The braces close the file at the end of the case, so its bytes are flushed to disk
        // before the program reads it.
        case Place::Bytes: {
            QFile file(green);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            break;
        }
        case Place::Missing:
            break;
        case Place::Folder:
            QVERIFY(QDir().mkdir(green));
            break;
        case Place::Pipe:
            // Opening a pipe for reading normally waits for a writer, and there is none here, so a
            // loader that opened it without looking at its kind first would hang the test.
            QCOMPARE(mkfifo(QFile::encodeName(green).constData(), 0600), 0);
            break;
        }
    }

    // "Get a Stone" on a fresh board: the turn passes from RED to GREEN.
    void getAStone() { press("Command2"); }

    // Opens the board through the frame, so a test needs no other step to reach it. Looking for a
    // QAbstractButton lets the same call serve push buttons and choices such as "Option2". If the
    // board or the button is not found, the test is marked failed but its caller carries on.
    void press(const char *name)
    {
        auto *board = qobject_cast<Form1 *>(frame->open(ChildKind::Board));
        QVERIFY(board);
        auto *button = board->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Everything the players see of their game, and whose turn the program holds it is.
    QStringList game() const
    {
        // Looks the board up without opening it, so a press has to come first. The current player
        // is the first entry, which the mid-game test relies on.
        QWidget *board = frame->child(ChildKind::Board);
        QStringList seen{QString::number(shared.CurrentPlayer()), QString::number(shared.PlayerCount()),
                         board->findChild<QLabel *>(QStringLiteral("Label1"))->text()};
        // An image is told by its cache key, or 0 when there is none. Copies that share their data
        // share the key, while an image loaded again gets a new one, so even replacing a stone by
        // an identical one counts as a change.
        const auto picture = [&](const QString &name) {
            const QImage image = board->findChild<PictureBox *>(name)->picture();
            return QStringLiteral("%1:%2").arg(name).arg(image.isNull() ? 0 : image.cacheKey());
        };
        seen << picture(QStringLiteral("Picture2"));
        for (int index = 0; index < SpaceCount; ++index)
            seen << picture(QStringLiteral("Picture1(%1)").arg(index));
        for (const char *counter : {"Label3", "Label4", "Label5", "Label6"})
            seen << board->findChild<QLabel *>(QLatin1String(counter))->text();
        return seen;
    }

    // A null image means either that the box was not found or that it holds no picture.
    QImage shownStone() const
    {
        auto *box = frame->child(ChildKind::Board)->findChild<PictureBox *>(QStringLiteral("Picture2"));
        return box ? box->picture() : QImage();
    }
};

// QImage comparison also compares the pixel format, so the same colours held as palette indexes
// and as RGB would differ without this.
QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test builds a fresh Run, puts files in its folder, presses a button through the frame and
// then reads the recorded errors and endings and the board itself. The refusals and the accepted
// formats are tried on a first press, the mid-game test on a game already under way.
class tst_StoneFiles : public QObject
{
    Q_OBJECT

private slots:
    void badStoneFileIsReportedNamingFileAndReason_data();
    void badStoneFileIsReportedNamingFileAndReason();
    void badStoneFileMidGameLeavesTheGameAsItWas_data();
    void badStoneFileMidGameLeavesTheGameAsItWas();
    void stoneInAnotherFormatUnderItsNameIsShown_data();
    void stoneInAnotherFormatUnderItsNameIsShown();
};

void tst_StoneFiles::badStoneFileIsReportedNamingFileAndReason_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray green = greenStone();
    const QString cutShort = QStringLiteral("it ends before the picture's data does");
    QTest::newRow("missing") << Place::Missing << QByteArray() << QStringLiteral("the file does not exist");
    QTest::newRow("zero bytes") << Place::Bytes << QByteArray() << QStringLiteral("the file is empty");
    QTest::newRow("a folder in its place") << Place::Folder << QByteArray() << QStringLiteral("it is a folder, not a file");
    QTest::newRow("a named pipe in its place") << Place::Pipe << QByteArray() << QStringLiteral("it is not an ordinary file");
    QTest::newRow("not a picture") << Place::Bytes << QByteArray("Green is the colour of the second player.\n")
                                   << QStringLiteral("it is not a BMP, PNG, JPEG or GIF picture");
    // The width field takes bytes 18 to 21, so 20 bytes end in the middle of it.
    QTest::newRow("truncated in the header") << Place::Bytes << green.left(20)
                                             << QStringLiteral("it ends inside the picture's header");
    // 1000 bytes hold the 54 of the header, nine whole rows of 96 and 82 bytes of the tenth, so
    // the header is good and only the pixels run out.
    QTest::newRow("truncated in the pixels") << Place::Bytes << green.left(1000) << cutShort;
    QTest::newRow("one byte short") << Place::Bytes << green.chopped(1) << cutShort;
    QTest::newRow("run-length coded, truncated") << Place::Bytes << fixture("green-rle8.bmp").chopped(2) << cutShort;
    QTest::newRow("header claims 100000 x 100000") << Place::Bytes << greenClaiming(100000, 100000)
        << QStringLiteral("its header says 100000 x 100000 pixels, more than the 256 x 256 a picture may be");
    QTest::newRow("header claims no width") << Place::Bytes << greenClaiming(0, 32)
                                            << QStringLiteral("its header gives no picture size");
    QTest::newRow("a PNG of 300 x 300") << Place::Bytes << encoded(QImage(300, 300, QImage::Format_RGB32), "png")
        << QStringLiteral("its header says 300 x 300 pixels, more than the 256 x 256 a picture may be");
    // The added zeros alone are 1048576 bytes, so the file is over the limit by the size of the
    // stone. A whole picture stands at its front, yet the size must decide.
    QTest::newRow("larger than a megabyte") << Place::Bytes << green + QByteArray(1024 * 1024, '\0')
        << QStringLiteral("it is larger than 1048576 bytes, the most a picture file may be");
    // A PNG's signature and header chunk take 33 bytes, so the size is known and the reason is
    // missing data, not a cut header.
    QTest::newRow("a truncated PNG") << Place::Bytes << greenAs("png").left(60) << cutShort;
    QTest::newRow("a PNG without its end chunk") << Place::Bytes << greenAs("png").chopped(12) << cutShort;
    QTest::newRow("a PNG chunk claiming 2 GB") << Place::Bytes << pngClaimingHugeText() << cutShort;
    QTest::newRow("a truncated JPEG") << Place::Bytes << greenAs("jpeg").chopped(100) << cutShort;
    QTest::newRow("a truncated GIF") << Place::Bytes << fixture("green.gif").chopped(10) << cutShort;
}

void tst_StoneFiles::badStoneFileIsReportedNamingFileAndReason()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    Run run;
    run.placeGreenStone(place, bytes);
    if (QTest::currentTestFailed())
        return;
    run.getAStone();

    // Comparing the whole list also proves that the failure is reported once. Passing both values
    // to one arg call keeps a "%" in the path from being taken for a placeholder.
    QCOMPARE(run.errors, QStringList{QStringLiteral("Cannot load the stone picture \"%1\": %2.").arg(run.path("stone3.bmp"), reason)});
    QCOMPARE(run.endings, QList<int>{});
}

void tst_StoneFiles::badStoneFileMidGameLeavesTheGameAsItWas_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Get a Stone") << "Command2";
    QTest::newRow("Start Game") << "Command1";
}

// Three players, GREEN to play, stones down and wins counted; then every stone file breaks.
void tst_StoneFiles::badStoneFileMidGameLeavesTheGameAsItWas()
{
    QFETCH(QString, button);
    Run run;
    run.press("Option2"); // 3 players
    run.press("Command2");
    auto *board = run.frame->child(ChildKind::Board);
    for (const char *space : {"Picture1(4)", "Picture1(30)"})
        QTest::mouseClick(board->findChild<PictureBox *>(QLatin1String(space)), Qt::LeftButton);
    for (const char *add : {"Command4", "Command4", "Command7"})
        run.press(add);
    const QStringList before = run.game();
    // Makes sure the game really is under way with GREEN to play; otherwise the comparison at the
    // end could pass on a board where nothing had happened.
    QCOMPARE(before.first(), "2");
    // All four files are broken because the buttons need not read the same one.
    for (const char *name : {"stone2.bmp", "stone3.bmp", "stone4.bmp", "stone5.bmp"})
        run.placeStone(name, Place::Bytes, "not a picture");

    run.press(button.toLatin1().constData());

    QCOMPARE(run.errors.size(), 1);
    // Only the reason is checked, since the file named in the message may differ between the two
    // buttons.
    QVERIFY2(run.errors[0].contains("it is not a BMP, PNG, JPEG or GIF picture"), qPrintable(run.errors[0]));
    QCOMPARE(run.endings, QList<int>{});
    QCOMPARE(run.game(), before);
}

void tst_StoneFiles::stoneInAnotherFormatUnderItsNameIsShown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exact");

    QTest::newRow("the BMP as installed") << greenStone() << true;
    QTest::newRow("a PNG") << greenAs("png") << true;
    QTest::newRow("a GIF") << fixture("green.gif") << true;
    // JPEG is lossy, so its colours may be slightly off and only the size of the shown stone is
    // compared.
    QTest::newRow("a JPEG") << greenAs("jpeg") << false;
    QTest::newRow("a run-length coded BMP") << fixture("green-rle8.bmp") << true;
    QTest::newRow("a BMP stored top-down") << greenTopDown() << true;
}

void tst_StoneFiles::stoneInAnotherFormatUnderItsNameIsShown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exact);

    Run run;
    run.placeGreenStone(Place::Bytes, bytes);
    if (QTest::currentTestFailed())
        return;
    run.getAStone();

    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.endings, QList<int>());
    const QImage shown = run.shownStone();
    QCOMPARE(shown.size(), QSize(32, 32));
    if (exact)
        QCOMPARE(asRgb(shown), asRgb(QImage::fromData(greenStone())));
}

QTEST_MAIN(tst_StoneFiles)
#include "tst_stone_files.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Stone files through the frame: pressing "Get a Stone" shows GREEN's stone from
// stone3.bmp, or a message that names the file and the reason, after which the game goes
// on as it was before the button was pressed. What each file's bytes give is
// tst_picture_file's; what reading a file that is not there gives, tst_folder_files'.

#include "board_window.h"
#include "data_files.h"
#include "fakes.h"
#include "folder_files.h"
#include "green_stone.h"
#include "info_fakes.h"
#include "main_frame.h"
#include "picture_box.h"
#include "stone_loader.h"
#include "turn_state.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The frame with the real stone loader over a folder of the test's own, a clock and draws of
// the test's choosing, and hooks that remember what the run said and how it ended.
struct Run
{
    QTemporaryDir folder;
    FolderFiles files{folder.path(), {}};
    TurnState shared;
    FixedClock clock;
    ScriptedRandom random;
    StoneFileLoader stones{files};
    FakeInfoPlatform platform;
    QStringList errors;
    QList<int> endings;
    std::unique_ptr<MainFrame> frame;

    Run()
    {
        for (const QString &name : ProgramDataFiles)
            QFile::copy(QStringLiteral(ZANDREL_DATA_DIR "/") + name, folder.filePath(name));
        ProgramHooks hooks{
                [](const QString &) {},
                [this](const QString &text) { errors << text; },
                [this](int status) { endings << status; },
        };
        frame = std::make_unique<MainFrame>(
                FrameServices{hooks, {shared, clock, random}, stones, platform.services()});
        frame->load();
    }

    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    QByteArray stoneBytes(const QString &name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void placeStone(const char *name, const QByteArray &bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // "Get a Stone" on a fresh board: the turn passes from RED to GREEN.
    void getAStone() { press("Command2"); }

    void press(const char *name)
    {
        auto *board = frame->openBoard();
        QVERIFY(board);
        auto *button = board->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Everything the players see of their game, and whose turn the program holds it is.
    QStringList game() const
    {
        QWidget *board = frame->child<BoardWindow>();
        QStringList seen{QString::number(shared.currentPlayer()),
                         QString::number(shared.playerCount()),
                         board->findChild<QLabel *>(QStringLiteral("Label1"))->text()};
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

    QImage shownStone() const
    {
        auto *box
                = frame->child<BoardWindow>()->findChild<PictureBox *>(QStringLiteral("Picture2"));
        return box ? box->picture() : QImage();
    }
};

} // namespace

class TestStoneFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stoneFileIsShownOrReportedNamingFileAndReason_data();
    void stoneFileIsShownOrReportedNamingFileAndReason();
    void badStoneFileMidGameLeavesTheGameAsItWas_data();
    void badStoneFileMidGameLeavesTheGameAsItWas();
};

void TestStoneFiles::stoneFileIsShownOrReportedNamingFileAndReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: shown

    // Read past the limit, or it would be decoded cut short.
    QTest::newRow("larger than a megabyte")
            << greenStone() + QByteArray(1024 * 1024, '\0')
            << QStringLiteral("it is larger than 1048576 bytes, the most a picture file may be");
    QTest::newRow("a PNG under the BMP's name") << greenAs("png") << QString();
}

void TestStoneFiles::stoneFileIsShownOrReportedNamingFileAndReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    Run run;
    run.placeStone("stone3.bmp", bytes);
    if (QTest::currentTestFailed())
        return;
    run.getAStone();

    QCOMPARE(run.endings, QList<int>{});
    if (reason.isEmpty()) {
        QCOMPARE(run.errors, QStringList());
        QCOMPARE(asRgb(run.shownStone()), asRgb(QImage::fromData(greenStone())));
    } else {
        QCOMPARE(run.errors,
                 QStringList{QStringLiteral("Cannot load the stone picture \"%1\": %2.")
                                     .arg(run.path("stone3.bmp"), reason)});
    }
}

void TestStoneFiles::badStoneFileMidGameLeavesTheGameAsItWas_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("seconds"); // of the clock: one draw for each
    QTest::addColumn<QString>("broken"); // the stone file of the player the button chooses
    QTest::addColumn<int>("then"); // the player to play once the file is mended
    QTest::newRow("Get a Stone, YELLOW next") << "Command2"
                                              << "00"
                                              << "stone4.bmp" << 3;
    QTest::newRow("Start Game, RED drawn") << "Command1"
                                           << "00"
                                           << "stone2.bmp" << 1;
    QTest::newRow("Start Game, YELLOW drawn") << "Command1"
                                              << "01"
                                              << "stone4.bmp" << 3;
}

// Three players, GREEN to play, stones down and wins counted; then the stone file of the
// player the button chooses breaks. Once it is mended, the same button goes on from there.
void TestStoneFiles::badStoneFileMidGameLeavesTheGameAsItWas()
{
    QFETCH(QString, button);
    QFETCH(QString, seconds);
    QFETCH(QString, broken);
    QFETCH(int, then);
    Run run;
    run.press("Option2"); // 3 players
    run.press("Command2");
    auto *board = run.frame->child<BoardWindow>();
    for (const char *space : {"Picture1(4)", "Picture1(30)"})
        QTest::mouseClick(board->findChild<PictureBox *>(QLatin1String(space)), Qt::LeftButton);
    for (const char *add : {"Command4", "Command4", "Command7"})
        run.press(add);
    const QStringList before = run.game();
    QCOMPARE(before.first(), "2");
    run.clock.time = "12:00:" + seconds.toStdString();
    run.random.draws = {0.9, 0.9}; // floor(0.9 * 3) + 1: YELLOW
    const QByteArray stone = run.stoneBytes(broken);
    run.placeStone(broken.toLatin1().constData(), "not a picture");

    run.press(button.toLatin1().constData());

    QCOMPARE(run.errors,
             QStringList{QStringLiteral("Cannot load the stone picture \"%1\": it is not a BMP, "
                                        "PNG, JPEG or GIF picture.")
                                 .arg(run.path(broken.toLatin1().constData()))});
    QCOMPARE(run.endings, QList<int>{});
    QCOMPARE(run.game(), before);

    run.placeStone(broken.toLatin1().constData(), stone);
    run.press(button.toLatin1().constData());
    QCOMPARE(run.errors.size(), 1);
    QCOMPARE(int(run.shared.currentPlayer()), then);
    QCOMPARE(asRgb(run.shownStone()), asRgb(QImage::fromData(stone)));
    // A new game clears the board; a turn leaves it.
    QCOMPARE(board->findChild<PictureBox *>(QStringLiteral("Picture1(4)"))->picture().isNull(),
             button == u"Command1");
}

QTEST_MAIN(TestStoneFiles)
#include "tst_stone_files.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The About box's "System Info...": the first tool PATH finds is started, or the user is
// told there is none, over a PATH of stub programs and a starter that can be told to fail.
#include "about_box.h"
#include "info_fakes.h"
#include "stub_program.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsTheToolOrSaysItIsUnavailable_data();
    void startsTheToolOrSaysItIsUnavailable();
    void pathIsReadAtEachPress();

private:
    // Puts stubs of these tools in a folder of their own, which becomes the whole PATH.
    QString pathWith(const QStringList &tools);
    void pressSystemInfo(FakeInfoPlatform &platform);

    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for each test
    QByteArray m_path;
};

void TestSystemInfo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = qgetenv("PATH");
}

void TestSystemInfo::cleanup()
{
    qputenv("PATH", m_path);
}

QString TestSystemInfo::pathWith(const QStringList &tools)
{
    const QString folder = m_dir->filePath(QStringLiteral("bin"));
    for (const QString &tool : tools)
        writeStubProgram(folder, tool, m_dir->filePath(QStringLiteral("mark")));
    qputenv("PATH", QFile::encodeName(folder));
    return folder + QLatin1Char('/');
}

void TestSystemInfo::pressSystemInfo(FakeInfoPlatform &platform)
{
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    about.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->click();
}

void TestSystemInfo::startsTheToolOrSaysItIsUnavailable_data()
{
    QTest::addColumn<QStringList>("onPath"); // the tools installed
    QTest::addColumn<QStringList>("startable"); // those the starter can start
    QTest::addColumn<QString>("expectedStart"); // the one tried, or none
    QTest::addColumn<bool>("expectedMessage");

    QTest::newRow("a tool found: it is started")
            << QStringList{"kinfocenter"} << QStringList{"kinfocenter"} << "kinfocenter" << false;
    QTest::newRow("several found: the first known one is started")
            << QStringList{"gnome-system-monitor", "hardinfo"}
            << QStringList{"gnome-system-monitor", "hardinfo"} << "hardinfo" << false;
    QTest::newRow("none found: the message, nothing started")
            << QStringList{} << QStringList{} << "" << true;
    QTest::newRow("found, but it fails to start: the message")
            << QStringList{"hardinfo"} << QStringList{} << "hardinfo" << true;
    QTest::newRow("the first fails to start: the next is not tried")
            << QStringList{"hardinfo", "kinfocenter"} << QStringList{"kinfocenter"} << "hardinfo"
            << true;
}

void TestSystemInfo::startsTheToolOrSaysItIsUnavailable()
{
    QFETCH(QStringList, onPath);
    QFETCH(QStringList, startable);
    QFETCH(QString, expectedStart);
    QFETCH(bool, expectedMessage);

    const QString folder = pathWith(onPath);
    FakeInfoPlatform platform;
    for (const QString &tool : startable)
        platform.processes.installed << folder + tool;
    pressSystemInfo(platform);

    QCOMPARE(platform.processes.started,
             expectedStart.isEmpty() ? QStringList{} : QStringList{folder + expectedStart});
    QCOMPARE(platform.messages, expectedMessage ? QStringList{Unavailable} : QStringList{});
    QVERIFY(platform.ends.isEmpty());
}

// A tool installed while the box is open is found at the next press.
void TestSystemInfo::pathIsReadAtEachPress()
{
    pathWith({});
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    auto *button = about.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    button->click();
    QCOMPARE(platform.messages, QStringList{Unavailable});

    const QString folder = pathWith({QStringLiteral("gnome-system-monitor")});
    platform.processes.installed << folder + QStringLiteral("gnome-system-monitor");
    button->click();
    QCOMPARE(platform.processes.started,
             QStringList{folder + QStringLiteral("gnome-system-monitor")});
    QCOMPARE(platform.messages, QStringList{Unavailable});
}

QTEST_MAIN(TestSystemInfo)
#include "tst_system_info.moc"

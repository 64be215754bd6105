// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The About box's "System Info...": the tool the lookup finds is started, or the user is
// told there is none, with a lookup and a starter that can be told what to do. Which tool
// the system's own lookup finds is tested with the platform.
#include "about_box.h"
#include "info_fakes.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");
const QString Tool = QStringLiteral("/usr/bin/hardinfo");

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheToolOrSaysItIsUnavailable_data();
    void startsTheToolOrSaysItIsUnavailable();
    void lookupIsAskedAtEachPress();
};

void TestSystemInfo::startsTheToolOrSaysItIsUnavailable_data()
{
    QTest::addColumn<QString>("found"); // what the lookup finds
    QTest::addColumn<bool>("startable"); // whether the starter can start it
    QTest::addColumn<bool>("expectedMessage");

    QTest::newRow("a tool found: it is started") << Tool << true << false;
    QTest::newRow("none found: the message, nothing started") << QString() << true << true;
    QTest::newRow("found, but it fails to start: the message") << Tool << false << true;
}

void TestSystemInfo::startsTheToolOrSaysItIsUnavailable()
{
    QFETCH(QString, found);
    QFETCH(bool, startable);
    QFETCH(bool, expectedMessage);

    FakeInfoPlatform platform;
    platform.systemInfo.path = found;
    if (startable)
        platform.processes.installed << found;
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    about.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->click();

    QCOMPARE(platform.processes.started, found.isEmpty() ? QStringList{} : QStringList{found});
    QCOMPARE(platform.messages, expectedMessage ? QStringList{Unavailable} : QStringList{});
    QVERIFY(platform.ends.isEmpty());
}

// A tool installed while the box is open is found at the next press.
void TestSystemInfo::lookupIsAskedAtEachPress()
{
    FakeInfoPlatform platform;
    AboutBox about(platform.hooks(), platform.services());
    about.load();
    auto *button = about.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    button->click();
    QCOMPARE(platform.messages, QStringList{Unavailable});

    platform.systemInfo.path = Tool;
    platform.processes.installed << Tool;
    button->click();
    QCOMPARE(platform.processes.started, QStringList{Tool});
    QCOMPARE(platform.messages, QStringList{Unavailable});
}

QTEST_MAIN(TestSystemInfo)
#include "tst_system_info.moc"

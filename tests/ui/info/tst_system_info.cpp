// Reading the registry-style store and starting the system information tool, over fakes.
#include "info_fakes.h"
#include "system_info.h"

#include <QTest>

namespace {

const QByteArray ToolKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray ToolValue = QByteArrayLiteral("PATH");
const QByteArray LocationKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QByteArray LocationValue = QByteArrayLiteral("MSINFO");
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

constexpr int Absent = 0;
constexpr std::uint32_t REG_BINARY = 3;

QByteArray dword(std::uint32_t value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getKeyValueReadsOneValue_data();
    void getKeyValueReadsOneValue();
    void getKeyValueClosesWhatItOpens();
    void startSysInfoStartsTheToolOrSaysItIsUnavailable_data();
    void startSysInfoStartsTheToolOrSaysItIsUnavailable();
    void startSysInfoTurnsAnyErrorIntoTheMessage();
};

void TestSystemInfo::getKeyValueReadsOneValue_data()
{
    QTest::addColumn<bool>("keyThere");
    QTest::addColumn<int>("type"); // Absent: the key has no such value
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QString>("expectedValue");

    QTest::newRow("text") << true << int(REG_SZ) << QByteArray("C:\\Tools\\info.exe\0", 18) << true
                          << QStringLiteral("C:\\Tools\\info.exe");
    QTest::newRow("text is cut at the first 0 character")
        << true << int(REG_SZ) << QByteArray("C:\\A\\info.exe\0left over\0", 24) << true << QStringLiteral("C:\\A\\info.exe");
    QTest::newRow("text filling the whole buffer") << true << int(REG_SZ) << QByteArray(1024, 'x') << true
                                                   << QString(1024, QLatin1Char('x'));
    QTest::newRow("text too long for the buffer") << true << int(REG_SZ) << QByteArray(1025, 'x') << false << QString();
    QTest::newRow("a number gives &h and its hex digits")
        << true << int(REG_DWORD) << dword(0x12345678) << true << QStringLiteral("&h12345678");
    QTest::newRow("a number with zero bytes is not cut")
        << true << int(REG_DWORD) << dword(0x100) << true << QStringLiteral("&h100");
    QTest::newRow("a number zero") << true << int(REG_DWORD) << dword(0) << true << QStringLiteral("&h0");
    QTest::newRow("another kind leaves the value as it was")
        << true << int(REG_BINARY) << QByteArray("\x01\x02", 2) << true << QStringLiteral("as it was");
    QTest::newRow("a missing value") << true << Absent << QByteArray() << false << QString();
    QTest::newRow("a missing key") << false << Absent << QByteArray() << false << QString();
}

void TestSystemInfo::getKeyValueReadsOneValue()
{
    QFETCH(bool, keyThere);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, expectedResult);
    QFETCH(QString, expectedValue);

    FakeRegistry registry;
    if (keyThere)
        registry.keys[{HKEY_LOCAL_MACHINE, ToolKey}] = {};
    if (type != Absent)
        registry.put(ToolKey, ToolValue, std::uint32_t(type), data);

    QString value = QStringLiteral("as it was");
    const QString keyName = QString::fromLatin1(ToolKey);
    const QString valueName = QString::fromLatin1(ToolValue);
    QCOMPARE(getKeyValue(registry, HKEY_LOCAL_MACHINE, keyName, valueName, value), expectedResult);
    QCOMPARE(value, expectedValue);
    QCOMPARE(registry.accessMasks, QList<std::uint32_t>{0x2003F});
    // The names come back as they went in.
    QCOMPARE(keyName, QString::fromLatin1(ToolKey));
    QCOMPARE(valueName, QString::fromLatin1(ToolValue));
}

void TestSystemInfo::getKeyValueClosesWhatItOpens()
{
    FakeRegistry registry;
    registry.put(ToolKey, ToolValue, REG_SZ, "x");
    QString value;
    QVERIFY(getKeyValue(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(ToolKey), QStringLiteral("PATH"), value));
    QVERIFY(!getKeyValue(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(ToolKey), QStringLiteral("NONE"), value));
    QVERIFY(!getKeyValue(registry, HKEY_LOCAL_MACHINE, QStringLiteral("NO\\SUCH\\KEY"), QStringLiteral("PATH"), value));
    QVERIFY(registry.open.empty());
}

void TestSystemInfo::startSysInfoStartsTheToolOrSaysItIsUnavailable_data()
{
    QTest::addColumn<int>("toolType"); // the first value, Absent for none
    QTest::addColumn<QByteArray>("toolPath");
    QTest::addColumn<QByteArray>("location"); // the second value, empty for none
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expectedStarts");
    QTest::addColumn<bool>("expectedMessage");

    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\msinfo32.exe");
    const QString fromLocation = QStringLiteral("C:\\Sys Info\\MSINFO32.EXE");

    QTest::newRow("only the first value: its path is started")
        << int(REG_SZ) << tool.toLatin1() << QByteArray() << QStringList{} << QStringList{tool} << QStringList{tool}
        << false;
    QTest::newRow("both values: the first wins")
        << int(REG_SZ) << tool.toLatin1() << QByteArray("C:\\Sys Info") << QStringList{fromLocation}
        << QStringList{tool, fromLocation} << QStringList{tool} << false;
    QTest::newRow("only the second value and its MSINFO32.EXE exists: that file is started")
        << Absent << QByteArray() << QByteArray("C:\\Sys Info") << QStringList{fromLocation}
        << QStringList{fromLocation} << QStringList{fromLocation} << false;
    QTest::newRow("only the second value, no such file: the message")
        << Absent << QByteArray() << QByteArray("C:\\Sys Info") << QStringList{} << QStringList{fromLocation}
        << QStringList{} << true;
    QTest::newRow("neither value: the message")
        << Absent << QByteArray() << QByteArray() << QStringList{} << QStringList{} << QStringList{} << true;
    QTest::newRow("the start fails: the message")
        << int(REG_SZ) << tool.toLatin1() << QByteArray() << QStringList{} << QStringList{} << QStringList{tool} << true;
    QTest::newRow("a number as the path is tried, and fails: the message")
        << int(REG_DWORD) << dword(0xBEEF) << QByteArray() << QStringList{} << QStringList{}
        << QStringList{QStringLiteral("&hBEEF")} << true;
    QTest::newRow("a value of another kind gives an empty path, which fails: the message")
        << int(REG_BINARY) << QByteArray("\x01", 1) << QByteArray() << QStringList{} << QStringList{}
        << QStringList{QString()} << true;
}

void TestSystemInfo::startSysInfoStartsTheToolOrSaysItIsUnavailable()
{
    QFETCH(int, toolType);
    QFETCH(QByteArray, toolPath);
    QFETCH(QByteArray, location);
    QFETCH(QStringList, files);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expectedStarts);
    QFETCH(bool, expectedMessage);

    FakeInfoPlatform platform;
    if (toolType != Absent)
        platform.registry.put(ToolKey, ToolValue, std::uint32_t(toolType), toolPath);
    if (!location.isEmpty())
        platform.registry.put(LocationKey, LocationValue, REG_SZ, location);
    platform.files.files = files;
    platform.processes.installed = installed;

    startSystemInfo(platform.services(), platform.hooks());

    QCOMPARE(platform.processes.started, expectedStarts);
    QCOMPARE(platform.messages, expectedMessage ? QStringList{Unavailable} : QStringList{});
    QVERIFY(platform.ends.isEmpty());
    QVERIFY(platform.registry.open.empty());
    for (const std::uint32_t mask : platform.registry.accessMasks)
        QCOMPARE(mask, std::uint32_t(0x2003F));
}

void TestSystemInfo::startSysInfoTurnsAnyErrorIntoTheMessage()
{
    FakeInfoPlatform platform;
    platform.registry.throwOnOpen = true;
    startSystemInfo(platform.services(), platform.hooks());
    QCOMPARE(platform.messages, QStringList{Unavailable});
    QVERIFY(platform.processes.started.isEmpty());
    QVERIFY(platform.ends.isEmpty());
}

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_system_info.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "registry_lookup.h"

#include <QMap>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

// The lookup has to ask for exactly these keys: the fake registry compares them byte by byte,
// without the real one's indifference to case.
const QByteArray ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Values by key and name, each read into a buffer of 1,024 bytes as the real registry's is;
// every key that is asked for is counted.
class FakeRegistry final : public Registry
{
public:
    // Filling up with zero bytes makes the reader find the value's end itself. "C:\A" is followed
    // by 1,020 zeros, and a number is only the first 4 of 1,024 bytes.
    void set(const QByteArray &key, const QByteArray &name, quint32 type, QByteArray data)
    {
        data.resize(1024, '\0');
        m_values.insert(key + '|' + name, Value{type, data});
    }
    std::optional<Value> value(const QByteArray &key, const QByteArray &name) const override
    {
        // Noted before the search, so that a key without a value counts as asked too. The list is
        // mutable because value() is const.
        asked << key + '|' + name;
        const auto found = m_values.constFind(key + '|' + name);
        return found == m_values.cend() ? std::nullopt : std::optional<Value>(*found);
    }

    mutable QByteArrayList asked;

private:
    QMap<QByteArray, Value> m_values;
};

// Lowest byte first, whatever the machine's own order: 255 becomes FF 00 00 00.
QByteArray number(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

// Where System Information is, read from a fake registry: the tool's own key, the shared
// tools' folder when the tool is in it, and the system folder after both.
class TestRegistryLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyValueReadsAsItsType_data();
    void keyValueReadsAsItsType();
    void toolIsFoundInTheOrderOfTheSteps_data();
    void toolIsFoundInTheOrderOfTheSteps();
};

// Type 1 is read as a string up to its first zero byte and type 4 as a number in hex after "&h",
// without leading zeros.
void TestRegistryLookup::keyValueReadsAsItsType_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("value");
    QTest::newRow("a string") << 1u << QByteArray("C:\\Tools\\msinfo32.exe")
                              << "C:\\Tools\\msinfo32.exe";
    // The length 9 is given because the literal would otherwise end at the zero byte inside it.
    // Only the 4 characters before that byte are the value.
    QTest::newRow("a string, cut at its first zero byte")
            << 1u << QByteArray("C:\\A\0C:\\B", 9) << "C:\\A";
    QTest::newRow("a string in the 8-bit code page")
            << 1u << QByteArray("C:\\Outils") << "C:\\Outils";
    QTest::newRow("a 32-bit number") << 4u << number(255) << "&hFF";
    // Stored as 00 02 00 01. Cut at a zero byte like a string, nothing would be left of it.
    QTest::newRow("a number with zero bytes in it") << 4u << number(0x01000200) << "&h1000200";
    QTest::newRow("zero") << 4u << number(0) << "&h0";
    // The value is there but empty, which differs from the missing name "Path2" in the test, where
    // no value at all comes back.
    QTest::newRow("another type reads as empty") << 3u << QByteArray("\x01\x02") << "";
}

void TestRegistryLookup::keyValueReadsAsItsType()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, value);
    FakeRegistry registry;
    registry.set(ToolKey, "PATH", type, data);
    QCOMPARE(RegistryLookup::keyValue(registry, ToolKey, "PATH"), std::optional<QString>(value));
    QCOMPARE(RegistryLookup::keyValue(registry, ToolKey, "Path2"), std::nullopt);
}

// Three steps: the tool's own key, the shared folder with "\MSINFO32.EXE" added, the system folder
// with "\msinfo32.exe" added. An empty result means that none of them led to the tool.
void TestRegistryLookup::toolIsFoundInTheOrderOfTheSteps_data()
{
    QTest::addColumn<QString>("toolKey"); // the PATH value, or "-" for none
    QTest::addColumn<QString>("location"); // the MSINFO value, or "-" for none
    QTest::addColumn<QStringList>("files"); // the files that exist
    QTest::addColumn<QString>("systemFolder");
    QTest::addColumn<QString>("found");

    const QString system = QStringLiteral("C:\\Windows\\system32");
    const QString inSystem = system + QStringLiteral("\\msinfo32.exe");
    const QString shared = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo");
    const QString inShared = shared + QStringLiteral("\\MSINFO32.EXE");
    // The path in the first key is not among the existing files and is still the answer: this step
    // does not check for the file, the later two do.
    QTest::newRow("the first key, as it says, whatever is there")
            << "C:\\Tools\\msinfo32.exe" << shared << QStringList{inShared, inSystem} << system
            << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("the second key, with the tool in its folder")
            << "-" << shared << QStringList{inShared, inSystem} << system << inShared;
    QTest::newRow("the second key without the tool: the system folder's")
            << "-" << shared << QStringList{inSystem} << system << inSystem;
    QTest::newRow("the second key without the tool, none in the system folder")
            << "-" << shared << QStringList{} << system << "";
    QTest::newRow("neither key: the system folder's")
            << "-"
            << "-" << QStringList{inSystem} << system << inSystem;
    // The tool is in the shared folder, but without the second key nothing leads there.
    QTest::newRow("neither key, none in the system folder")
            << "-"
            << "-" << QStringList{inShared} << system << "";
    // The file exists, but with no system folder given there is no path to build and the result is
    // empty.
    QTest::newRow("neither key, no system folder known")
            << "-"
            << "-" << QStringList{inSystem} << QString() << "";
}

void TestRegistryLookup::toolIsFoundInTheOrderOfTheSteps()
{
    QFETCH(QString, toolKey);
    QFETCH(QString, location);
    QFETCH(QStringList, files);
    QFETCH(QString, systemFolder);
    QFETCH(QString, found);
    FakeRegistry registry;
    // "-" leaves the value out of the registry altogether; an empty string would be a value that
    // is set.
    if (toolKey != u"-")
        registry.set(ToolKey, "PATH", 1, toolKey.toLocal8Bit());
    if (location != u"-")
        registry.set(LocationKey, "MSINFO", 1, location.toLocal8Bit());
    const QSet<QString> existing(files.cbegin(), files.cend());

    // The check for a file is passed in as a function, so the test decides which files exist and
    // touches no disk. Names are compared with their case, hence the two spellings in the rows.
    QCOMPARE(RegistryLookup::systemInfoPath(
                     registry, [&](const QString &path) { return existing.contains(path); },
                     systemFolder),
             found);
    // The second key is asked only when the first gives nothing.
    QCOMPARE(registry.asked.first(), ToolKey + "|PATH");
    // With the first key present one question is enough; with "-" the second key makes it two,
    // whether or not that has a value.
    QCOMPARE(registry.asked.size(), toolKey == u"-" ? 2 : 1);
}

QTEST_APPLESS_MAIN(TestRegistryLookup)
#include "tst_registry_lookup.moc"

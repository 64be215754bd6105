// The platform's own services, against real files, processes and PATH.
#include "info_fakes.h"
#include "support.h"
#include "link_opener.h"
#include "process_starter.h"
#include "registry.h"
#include "system_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <array>

namespace {

// A file that cannot be opened reads as empty, just as an empty file does, so a caller that must
// tell the two apart checks for existence as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray ToolKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

} // namespace

// The tests change the environment of their own process, so PATH is saved before each test and put
// back after it. Tools are stub programs written into temporary folders.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void registryNamesTheFirstToolOnPath_data();
    void registryNamesTheFirstToolOnPath();
    void registryHoldsOnlyTheToolKey_data();
    void registryHoldsOnlyTheToolKey();
    void registryRefusesABufferTooSmall();
    void startedProgramGetsNoShellAndNoArguments();
    void startFailsForAMissingProgram();
    void linkIsHandedOnAsOneAddress();

private:
    // One folder serves the whole run: it is not renewed between tests or rows, so what one of
    // them writes is still there for the next.
    QTemporaryDir m_dir;
    // PATH as it stood before the current test, kept as raw bytes so that it goes back without any
    // conversion.
    QByteArray m_path;
};

void TestPlatform::init()
{
    QVERIFY(m_dir.isValid());
    m_path = qgetenv("PATH");
}

void TestPlatform::cleanup()
{
    qputenv("PATH", m_path);
}

void TestPlatform::registryNamesTheFirstToolOnPath_data()
{
    QTest::addColumn<QStringList>("programs"); // "folder/name" of each runnable stub
    QTest::addColumn<QStringList>("path");     // the folders on PATH, in order
    QTest::addColumn<QString>("expected");     // "folder/name", or "" for none

    // Blanks, a semicolon, a command substitution and quotes: a search that split the path at
    // blanks or passed it through a shell would not give this folder back whole.
    const QString odd = QStringLiteral("my tools; $(touch x) 'q'");
    QTest::newRow("none installed") << QStringList{} << QStringList{"a", "b"} << QString();
    // The tool exists and can be run, but folder c is not among the folders searched.
    QTest::newRow("none on PATH") << QStringList{"c/hardinfo"} << QStringList{"a", "b"} << QString();
    // The order of the tools outranks the order of the folders: a comes first on PATH and holds
    // two known tools, yet hardinfo in b wins. Folder a also gets a hardinfo that cannot be run,
    // which has to be passed over.
    QTest::newRow("all three: hardinfo, wherever it is on PATH")
        << QStringList{"a/gnome-system-monitor", "a/kinfocenter", "b/hardinfo"} << QStringList{"a", "b"}
        << QStringLiteral("b/hardinfo");
    QTest::newRow("kinfocenter before gnome-system-monitor")
        << QStringList{"a/gnome-system-monitor", "b/kinfocenter"} << QStringList{"a", "b"}
        << QStringLiteral("b/kinfocenter");
    QTest::newRow("only gnome-system-monitor") << QStringList{"b/gnome-system-monitor"} << QStringList{"a", "b"}
                                               << QStringLiteral("b/gnome-system-monitor");
    // PATH is b, then a, so the answer follows the order on PATH and not the order of the names or
    // of creation.
    QTest::newRow("the first folder on PATH that holds it")
        << QStringList{"a/hardinfo", "b/hardinfo"} << QStringList{"b", "a"} << QStringLiteral("b/hardinfo");
    QTest::newRow("a folder with blanks and shell characters")
        << QStringList{odd + "/hardinfo"} << QStringList{"a", odd} << odd + "/hardinfo";
}

void TestPlatform::registryNamesTheFirstToolOnPath()
{
    QFETCH(QStringList, programs);
    QFETCH(QStringList, path);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const QString &program : programs) {
        // Splits at the last slash: "a/hardinfo" has it at 1, which gives folder "a" and name
        // "hardinfo".
        const qsizetype slash = program.lastIndexOf(QLatin1Char('/'));
        QVERIFY(!writeStubProgram(dir.filePath(program.left(slash)), program.mid(slash + 1), dir.filePath("mark")).isEmpty());
    }
    // A file with a tool's name that cannot be run is not the tool.
    QDir().mkpath(dir.filePath("a"));
    QFile plain(dir.filePath("a/hardinfo"));
    // Rows that put a runnable stub at a/hardinfo keep it, since opening it for writing would
    // empty it. In the other rows that have a on PATH, this file is the decoy.
    if (!plain.exists()) {
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
    }
    QStringList folders;
    for (const QString &folder : path)
        folders << dir.filePath(folder);
    // A colon separates the folders, as on Unix. Some of them may not exist, such as b in the row
    // with nothing installed, and the search has to cope with that.
    qputenv("PATH", QFile::encodeName(folders.join(QLatin1Char(':'))));

    SystemToolRegistry registry;
    // Starts with text that is no possible answer, so the last comparison also shows that a failed
    // lookup empties the value.
    QString value = QStringLiteral("before");
    const bool found = getKeyValue(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(ToolKey), QStringLiteral("PATH"), value);
    QCOMPARE(found, !expected.isEmpty());
    QCOMPARE(value, expected.isEmpty() ? QString() : dir.filePath(expected));
}

void TestPlatform::registryHoldsOnlyTheToolKey_data()
{
    QTest::addColumn<quintptr>("root");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("expected");

    const quintptr currentUser = 0x80000001;
    QTest::newRow("the tool's path") << quintptr(HKEY_LOCAL_MACHINE) << ToolKey << QByteArray("PATH") << true;
    // Differs from the first row in letter case alone, so both the key and the value name have to
    // match without regard to case.
    QTest::newRow("names in another case") << quintptr(HKEY_LOCAL_MACHINE)
                                           << QByteArray("software\\microsoft\\shared tools\\msinfo")
                                           << QByteArray("path") << true;
    QTest::newRow("another value") << quintptr(HKEY_LOCAL_MACHINE) << ToolKey << QByteArray("VERSION") << false;
    QTest::newRow("another root") << quintptr(currentUser) << ToolKey << QByteArray("PATH") << false;
    QTest::newRow("the tool location key") << quintptr(HKEY_LOCAL_MACHINE)
                                           << QByteArray("SOFTWARE\\Microsoft\\Shared Tools Location")
                                           << QByteArray("MSINFO") << false;
}

void TestPlatform::registryHoldsOnlyTheToolKey()
{
    QFETCH(quintptr, root);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, expected);

    // A runnable tool is on PATH in every row, so a row that expects false can fail only over its
    // root, key or value name, not for want of a tool.
    QVERIFY(!writeStubProgram(m_dir.filePath("bin"), "hardinfo", m_dir.filePath("mark")).isEmpty());
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")));
    SystemToolRegistry registry;
    QString text;
    QCOMPARE(getKeyValue(registry, root, QString::fromLatin1(key), QString::fromLatin1(value), text), expected);
    QCOMPARE(text, expected ? m_dir.filePath("bin/hardinfo") : QString());
}

void TestPlatform::registryRefusesABufferTooSmall()
{
    const QString tool = writeStubProgram(m_dir.filePath("bin"), "hardinfo", m_dir.filePath("mark"));
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")));
    SystemToolRegistry registry;
    RegistryKey key = 0;
    QVERIFY(registry.openKey(HKEY_LOCAL_MACHINE, ToolKey, 0x2003F, key));
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Room for the path and its closing zero: a path of 40 characters needs 41 bytes. The filling
    // of 'x' means that reading the buffer back as a C string works only if the zero was written.
    std::vector<char> exact(std::size_t(tool.size() + 1), 'x');
    // One byte short, which would hold the path but not its closing zero. That has to be refused,
    // not cut off.
    QVERIFY(!registry.queryValue(key, "PATH", type, std::span<char>(exact).first(exact.size() - 1), size));
    QVERIFY(registry.queryValue(key, "PATH", type, exact, size));
    QCOMPARE(type, REG_SZ);
    // The reported size counts the closing zero too.
    QCOMPARE(size, std::uint32_t(exact.size()));
    QCOMPARE(QString::fromLocal8Bit(exact.data()), tool);
    registry.closeKey(key);
}

void TestPlatform::startedProgramGetsNoShellAndNoArguments()
{
    // Were a shell to read the path, it would run the command substitution.
    const QString folder = m_dir.filePath("sys info; $(touch pwned) `touch pwned2`");
    const QString mark = m_dir.filePath("started");
    const QString program = writeStubProgram(folder, "tool", mark);
    // The names given to touch are relative, so a shell would create them in the current folder.
    // Making that m_dir puts them where the checks below look.
    QDir::setCurrent(m_dir.path());

    DetachedProcessStarter starter;
    QVERIFY(starter.start(program));
    // The program runs detached, so its mark turns up some time after start returns. The content
    // is polled too, because the file can exist before its line is written.
    QTRY_VERIFY(QFile::exists(mark) && readAll(mark) == "\n");
    // Checked only after the mark is there, when the program is known to have run; earlier, a
    // missing file would prove nothing.
    QVERIFY(!QFile::exists(m_dir.filePath("pwned")));
    QVERIFY(!QFile::exists(m_dir.filePath("pwned2")));
}

void TestPlatform::startFailsForAMissingProgram()
{
    DetachedProcessStarter starter;
    QVERIFY(!starter.start(m_dir.filePath("no such program")));
    // An empty path is reported as a failure as well.
    QVERIFY(!starter.start(QString()));
}

void TestPlatform::linkIsHandedOnAsOneAddress()
{
    UrlCatcher catcher;
    // While this handler is set, Qt passes http links to the catcher instead of the desktop's
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "catchUrl");
    const QString address = QStringLiteral("http://brindlemoor.example/kesh/educat.php?a=1&b=2");
    DesktopLinkOpener().openLink(address);
    // Taken back before the comparisons, because a failing one returns at once and would leave Qt
    // holding a pointer to the destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), address);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The platform's own services, against real files, processes and PATH.
#include "link_opener.h"
#include "process_setup.h"
#include "process_starter.h"
#include "stub_program.h"
#include "system_info_tool.h"
#include "url_catcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <array>
#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a test can poll for a mark that a started
// program has not written yet.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test puts small programs or files into a temporary folder, points the environment at them
// and checks what the service under test did. Started programs run on their own, so their traces
// are waited for with the QTRY macros.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lookupFindsTheFirstToolOnPath_data();
    void lookupFindsTheFirstToolOnPath();
    void startedProgramGetsNoShellAndNoArguments();
    void startFailsForAMissingProgram();
    void startedProgramDoesNotInheritTheSignalsSetAside();
    void linkIsHandedOnAsOneAddress();
    void outputNobodyReadsIsDropped();
    void desktopSettingsThatWouldHoldTheProgramAreNamed_data();
    void desktopSettingsThatWouldHoldTheProgramAreNamed();

private:
    // One folder serves all the tests of the run and goes away with the test object. Tests that
    // use it need file names of their own, or a mark left by one would be taken for another's.
    QTemporaryDir m_dir;
    QByteArray m_path;
};

void TestPlatform::init()
{
    QVERIFY(m_dir.isValid());
    m_path = qgetenv("PATH");
}

// Runs after each test and each data row, also after a failed one, so a PATH changed by a test
// does not reach the next.
void TestPlatform::cleanup()
{
    qputenv("PATH", m_path);
}

// The kind of tool counts before the place on PATH: hardinfo, then kinfocenter, then
// gnome-system-monitor. The order of the folders decides only between two copies of the same tool.
void TestPlatform::lookupFindsTheFirstToolOnPath_data()
{
    QTest::addColumn<QStringList>("programs"); // "folder/name" of each runnable stub
    QTest::addColumn<QStringList>("path"); // the folders on PATH, in order
    QTest::addColumn<QString>("expected"); // "folder/name", or "" for none

    // Blanks, quotes and a command substitution are ordinary characters in a folder's name. A
    // colon is left out, since it separates the folders on PATH.
    const QString odd = QStringLiteral("my tools; $(touch x) 'q'");
    QTest::newRow("none installed") << QStringList{} << QStringList{"a", "b"} << QString();
    QTest::newRow("none on PATH") << QStringList{"c/hardinfo"} << QStringList{"a", "b"}
                                  << QString();
    QTest::newRow("all three: hardinfo, wherever it is on PATH")
            << QStringList{"a/gnome-system-monitor", "a/kinfocenter", "b/hardinfo"}
            << QStringList{"a", "b"} << QStringLiteral("b/hardinfo");
    QTest::newRow("kinfocenter before gnome-system-monitor")
            << QStringList{"a/gnome-system-monitor", "b/kinfocenter"} << QStringList{"a", "b"}
            << QStringLiteral("b/kinfocenter");
    QTest::newRow("only gnome-system-monitor")
            << QStringList{"b/gnome-system-monitor"} << QStringList{"a", "b"}
            << QStringLiteral("b/gnome-system-monitor");
    QTest::newRow("the first folder on PATH that holds it")
            << QStringList{"a/hardinfo", "b/hardinfo"} << QStringList{"b", "a"}
            << QStringLiteral("b/hardinfo");
    QTest::newRow("a folder with blanks and shell characters")
            << QStringList{odd + "/hardinfo"} << QStringList{"a", odd} << odd + "/hardinfo";
}

void TestPlatform::lookupFindsTheFirstToolOnPath()
{
    QFETCH(QStringList, programs);
    QFETCH(QStringList, path);
    QFETCH(QString, expected);

    // A folder for each row, so that stubs of an earlier row are not found.
    QTemporaryDir dir;
    for (const QString &program : programs) {
        const qsizetype slash = program.lastIndexOf(QLatin1Char('/'));
        QVERIFY(!writeStubProgram(dir.filePath(program.left(slash)), program.mid(slash + 1),
                                  dir.filePath("mark"))
                         .isEmpty());
    }
    // A file with a tool's name that cannot be run is not the tool.
    QDir().mkpath(dir.filePath("a"));
    QFile plain(dir.filePath("a/hardinfo"));
    // Left alone if the row has put a runnable hardinfo there. Otherwise the empty file has no
    // execute permission, and in the row with all three tools the search must pass over it in "a"
    // and find "b/hardinfo".
    if (!plain.exists()) {
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
    }
    QStringList folders;
    for (const QString &folder : path)
        folders << dir.filePath(folder);
    qputenv("PATH", QFile::encodeName(folders.join(QLatin1Char(':'))));

    const InstalledSystemInfoTool tool;
    // The empty answer is handled apart because filePath("") would give the temporary folder
    // itself.
    QCOMPARE(tool.find(), expected.isEmpty() ? QString() : dir.filePath(expected));
    // PATH is read again at the next call.
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("nothing here"))));
    QCOMPARE(tool.find(), QString());
}

void TestPlatform::startedProgramGetsNoShellAndNoArguments()
{
    // Were a shell to read the path, it would run the command substitution.
    const QString folder = m_dir.filePath("sys info; $(touch pwned) `touch pwned2`");
    const QString mark = m_dir.filePath("started");
    const QString program = writeStubProgram(folder, "tool", mark);
    // The substitutions in the folder's name would create "pwned" and "pwned2" in the current
    // folder. With that set to m_dir, the checks below look where the files would appear.
    QDir::setCurrent(m_dir.path());

    DetachedProcessStarter starter;
    QVERIFY(starter.start(program));
    // A mark with nothing but a line end stands for a start without arguments. The content is
    // compared as well as the file's presence, since the file exists a moment before it is
    // written.
    QTRY_VERIFY(QFile::exists(mark) && readAll(mark) == "\n");
    QVERIFY(!QFile::exists(m_dir.filePath("pwned")));
    QVERIFY(!QFile::exists(m_dir.filePath("pwned2")));
}

// A start has to report failure when the program cannot be executed, not only when no process can
// be made.
void TestPlatform::startFailsForAMissingProgram()
{
    DetachedProcessStarter starter;
    QVERIFY(!starter.start(m_dir.filePath("no such program")));
    QVERIFY(!starter.start(QString()));
    // A tool found on PATH that cannot run: its interpreter is gone.
    QFile broken(m_dir.filePath("hardinfo"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("#!/no/such/interpreter\n");
    broken.close();
    // The owner may read and run the file, so permissions are not what stops it; only the missing
    // interpreter is.
    broken.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY(!starter.start(broken.fileName()));
}

// Ignored signals stay ignored in a program that is started, while caught ones go back to their
// default. The test sets the process up as the program does, starts a stub and reads the stub's
// own signal mask.
void TestPlatform::startedProgramDoesNotInheritTheSignalsSetAside()
{
    // The started program writes the set of signals it ignores, as the system sees it.
    const QString mark = m_dir.filePath("ignored");
    const QString program = m_dir.filePath("tool");
    QFile stub(program);
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write("#!/bin/sh\nexec grep '^SigIgn:' /proc/self/status > '" + QFile::encodeName(mark)
               + "'\n");
    stub.close();
    stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    ProcessSetUp::letFileSizeLimitFailWrites();
    ProcessSetUp::dropOutputNobodyReads();
    const bool started = DetachedProcessStarter().start(program);
    // std::signal returns the handler it replaces. This shows that the starting process itself
    // still ignored SIGXFSZ after the start, and puts the default back for the tests that follow.
    const auto stillIgnored = std::signal(SIGXFSZ, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    QVERIFY(started);
    QVERIFY(stillIgnored == SIG_IGN);
    QTRY_VERIFY(readAll(mark).endsWith('\n'));
    // The line is "SigIgn:" and a hex mask; mid(7) drops the seven characters of the label. Signal
    // n is bit n - 1, so signal 13, for one, would show as 1000 in hex.
    const qulonglong ignored = readAll(mark).mid(7).trimmed().toULongLong(nullptr, 16);
    // Nor SIGPIPE, which the program catches and drops: the program started ends by it.
    QVERIFY2(!(ignored & (1ULL << (SIGXFSZ - 1))), readAll(mark).constData());
    QVERIFY2(!(ignored & (1ULL << (SIGPIPE - 1))), readAll(mark).constData());
}

void TestPlatform::linkIsHandedOnAsOneAddress()
{
    // xdg-open, found on PATH, gets the address as its one argument; nothing else opens it.
    const QString mark = m_dir.filePath("opened");
    QVERIFY(!writeStubProgram(m_dir.filePath("bin"), "xdg-open", mark).isEmpty());
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")));
    UrlCatcher catcher;
    // Qt gives http addresses to this handler if they are opened through QDesktopServices, so an
    // empty list at the end shows that this way was not taken.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "catchUrl");
    const QString address = QStringLiteral("http://brindlemoor.example/kesh/educat.php?a=1&b=2");
    DesktopLinkOpener().openLink(address);
    // The handler is removed before the catcher goes out of scope, or Qt would be left with a
    // pointer to a dead object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QTRY_COMPARE(readAll(mark), address.toUtf8() + "\n");
    QCOMPARE(catcher.urls.size(), 0);
}

void TestPlatform::outputNobodyReadsIsDropped()
{
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    // With its only reading end closed, the pipe has no reader, so a write raises SIGPIPE and, if
    // the process survives that, fails with EPIPE.
    close(ends[0]);
    ProcessSetUp::dropOutputNobodyReads();
    // Without it, SIGPIPE would end the test here.
    QCOMPARE(write(ends[1], "lost\n", 5), ssize_t(-1));
    QCOMPARE(errno, EPIPE);
    close(ends[1]);
}

void TestPlatform::desktopSettingsThatWouldHoldTheProgramAreNamed_data()
{
    QTest::addColumn<QString>("pipe"); // under the home; empty: none
    QTest::addColumn<bool>("named");

    QTest::newRow("none") << QString() << false;
    QTest::newRow("fontconfig's file") << ".config/fontconfig/fonts.conf" << true;
    QTest::newRow("a piece of fontconfig's") << ".config/fontconfig/conf.d/50-mine.conf" << true;
    QTest::newRow("the old fontconfig file") << ".fonts.conf" << true;
    QTest::newRow("the compose table") << ".XCompose" << true;
    QTest::newRow("X's defaults") << ".Xdefaults" << true;
    QTest::newRow("the cursor theme's index") << ".icons/default/index.theme" << true;
    QTest::newRow("a cursor") << ".local/share/icons/default/cursors/xterm" << true;
    // Only what the libraries open: a pipe beside them is left alone.
    QTest::newRow("another file") << ".config/fontconfig/notes" << false;
}

// Opening a named pipe for reading waits until someone opens it for writing, so a pipe in place of
// a settings file would halt the start. Each row puts at most one into a made-up home and compares
// the whole line returned.
void TestPlatform::desktopSettingsThatWouldHoldTheProgramAreNamed()
{
    QFETCH(QString, pipe);
    QFETCH(bool, named);

    const QTemporaryDir dir;
    const QString home = dir.filePath("home");
    // Ordinary files in the other places, as a user's own settings are.
    for (const char *file : {".config/fontconfig/fonts.conf", ".XCompose", ".Xdefaults"}) {
        QDir().mkpath(QFileInfo(home + u'/' + QLatin1String(file)).path());
        QFile ordinary(home + u'/' + QLatin1String(file));
        QVERIFY(ordinary.open(QIODevice::WriteOnly));
    }
    const QString path = home + u'/' + pipe;
    if (!pipe.isEmpty()) {
        // One of the ordinary files may already have this name, and mkfifo fails on a name that
        // exists.
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points to the made-up home only for the one call. The two XDG variables are unset so
    // that the places under HOME are the ones looked at.
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QByteArray line = ProcessSetUp::desktopSettingsProblem();
    qputenv("HOME", oldHome);
    if (named)
        QCOMPARE(line,
                 "Zandrel: \"" + QFile::encodeName(path)
                         + "\", a file of the desktop's settings, is not an ordinary file; the "
                           "program would wait on it for ever\n");
    else
        QCOMPARE(line, QByteArray());
}

// QDesktopServices is part of Qt Gui, so this test runs with a full application object.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

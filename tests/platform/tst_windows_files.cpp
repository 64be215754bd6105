// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_files.h"
#include "folder_places.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

using Folder = OwnFiles::Folder;

// A failed read comes back as an empty array, just as an empty file would. The callers compare
// with bytes that are not empty, so a failed read makes their comparison fail too.
QByteArray bytesRead(const Result<OwnFiles::Contents> &read)
{
    return read ? read->bytes : QByteArray();
}

// Opening with WriteOnly alone empties a file that is already there, and without the Text flag
// "\r\n" goes to disk as it stands. The file closes when the function returns, so no handle stays
// open.
bool store(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The program's files on Windows (run under Wine in the tests): the read-only attribute, the
// user's folder in the roaming application data, names with backslashes, a junction in the
// user folder's place refused, and what a killed save left removed unless it is open.
class TestWindowsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replaceWritesTheAnswerWhole();
    void readOnlyAttributeKeepsTheFile();
    void userFolderIsInTheRoamingDataAndMadeWhenMissing();
    void junctionInTheUserFolderPlaceIsRefused();
    void leftoversAreRemovedUnlessOpen();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWindowsFiles::init()
{
    // Runs before each test function. Assigning destroys the previous QTemporaryDir, which removes
    // its folder, so each test starts with an empty one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The same bytes as the Linux build writes, and nothing else left in the folder.
void TestWindowsFiles::replaceWritesTheAnswerWhole()
{
    QVERIFY(store(m_dir->filePath("agree.dat"), "no\r\n"));
    FolderFiles files(m_dir->path(), {});
    QCOMPARE(files.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n"), QString());
    QCOMPARE(bytesRead(files.read(Folder::Program, QStringLiteral("agree.dat"), 4096)),
             QByteArray("yes\r\n"));
    // Hidden and System are in the filter so that a working file left with either attribute would
    // be listed as well.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"agree.dat"});
    QCOMPARE(files.nameOf(Folder::Program, QStringLiteral("agree.dat")),
             QDir::toNativeSeparators(m_dir->filePath("agree.dat")));
}

void TestWindowsFiles::readOnlyAttributeKeepsTheFile()
{
    const QString answer = m_dir->filePath("agree.dat");
    QVERIFY(store(answer, "no\r\n"));
    // Permissions without a write flag make Qt set the read-only attribute on Windows.
    QVERIFY(QFile::setPermissions(answer, QFile::ReadOwner | QFile::ReadUser));
    FolderFiles files(m_dir->path(), {});
    QCOMPARE(files.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n"),
             QStringLiteral("it is marked read-only"));
    QVERIFY(QFile::setPermissions(answer, QFile::ReadOwner | QFile::WriteOwner));
    // The attribute is off again by now, so this reads what the refused replace left: still the
    // old bytes.
    QCOMPARE(bytesRead(files.read(Folder::Program, QStringLiteral("agree.dat"), 4096)),
             QByteArray("no\r\n"));
}

void TestWindowsFiles::userFolderIsInTheRoamingDataAndMadeWhenMissing()
{
    // path() drops the last component, which Qt adds for the application: ".../Roaming/name"
    // becomes ".../Roaming".
    const QString roaming
            = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).path();
    QCOMPARE(userDataFolder(), roaming + QStringLiteral("/Zandrel"));

    // None of these three folders exists yet, so the replace has to make the whole chain before it
    // can write.
    const QString user = m_dir->filePath("AppData/Roaming/Zandrel");
    FolderFiles files(m_dir->path(), user);
    QCOMPARE(files.replace(Folder::User, QStringLiteral("agree.dat"), "yes\r\n"), QString());
    QCOMPARE(bytesRead(files.read(Folder::User, QStringLiteral("agree.dat"), 4096)),
             QByteArray("yes\r\n"));
}

void TestWindowsFiles::junctionInTheUserFolderPlaceIsRefused()
{
    const QString elsewhere = m_dir->filePath("elsewhere");
    const QString user = m_dir->filePath("Zandrel");
    QVERIFY(QDir().mkpath(elsewhere));
    // A junction where the system makes one; else a symbolic link to a folder.
    QProcess mklink;
    // mklink is a command inside cmd.exe, not a program, hence "/c". It takes the new link first
    // and the target second, and the link's name must be free, so only "elsewhere" was made above.
    mklink.start(QStringLiteral("cmd.exe"),
                 {QStringLiteral("/c"), QStringLiteral("mklink"), QStringLiteral("/J"),
                  QDir::toNativeSeparators(user), QDir::toNativeSeparators(elsewhere)});
    mklink.waitForFinished(30000);
    if (!QFileInfo(user).isJunction()) {
        CreateSymbolicLinkW(
                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(user).utf16()),
                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(elsewhere).utf16()),
                SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    }
    if (!QFileInfo(user).isJunction() && !QFileInfo(user).isSymLink())
        QSKIP("this system makes neither a junction nor a link here");
    FolderFiles files(m_dir->path(), user);
    QCOMPARE(files.replace(Folder::User, QStringLiteral("agree.dat"), "yes\r\n"),
             QStringLiteral("\"%1\" is a link to another place, not a folder of the user's own")
                     .arg(QDir::toNativeSeparators(user)));
    QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/agree.dat")));
}

void TestWindowsFiles::leftoversAreRemovedUnlessOpen()
{
    const QString user = m_dir->filePath("user");
    QVERIFY(QDir().mkpath(user));
    // Both leftovers have six letters after "agree.dat." and hold "ye", the beginning of
    // "yes\r\n". One lies in each folder, so both folders must be searched.
    QVERIFY(store(m_dir->filePath("agree.dat.AbcDef"), "ye"));
    QVERIFY(store(user + QStringLiteral("/agree.dat.QwErTy"), "ye"));
    QVERIFY(store(m_dir->filePath("agree.dat.saving-notes"), "mine"));
    // A save under way holds its file open, shared with no one.
    QVERIFY(store(m_dir->filePath("agree.dat.Writer"), "y"));
    // This name and content would suit a leftover as well, so the open handle is what sets the
    // file apart. It stays open until the function ends, past the checks.
    QFile writer(m_dir->filePath("agree.dat.Writer"));
    QVERIFY(writer.open(QIODevice::ReadWrite));

    FolderFiles(m_dir->path(), user).removeLeftoverSaves(QStringLiteral("agree.dat"), "yes\r\n");

    QVERIFY(!QFile::exists(m_dir->filePath("agree.dat.AbcDef")));
    QVERIFY(!QFile::exists(user + QStringLiteral("/agree.dat.QwErTy")));
    QVERIFY(QFile::exists(m_dir->filePath("agree.dat.saving-notes")));
    QVERIFY(QFile::exists(m_dir->filePath("agree.dat.Writer")));
}

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windows_files.moc"

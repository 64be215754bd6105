// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "folder_files.h"
#include "held_folder.h"
#include "mode_bits.h"
#include "opened_file.h"
#include "system_reason.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Folder = OwnFiles::Folder;

// More than any file here holds.
constexpr qint64 Plenty = 1024 * 1024;

// The bytes read, or none when the read failed.
QByteArray bytesRead(const Result<OwnFiles::Contents> &read)
{
    // A failed read and an empty file look alike here, so it suits only comparisons with bytes
    // that are not empty.
    return read ? read->bytes : QByteArray();
}

// Writing stops at the given file size for as long as it lives, as on a full disk: the
// write fails with EFBIG, and the signal that would end the process is ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignored before the limit is lowered, so that no write can meet the limit while the
        // signal would still end the process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit moves. The hard one stays as it was, so the destructor can raise the
        // soft limit again without any privilege.
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // Undone in the reverse order: the signal gets its old handler back only once writes are
        // free again.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // A constructor cannot end the test that uses it, so the test has to ask whether the limit
    // took hold before it relies on it.
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_handler)(int);
    bool m_set = false;
};

// The permission bits with the set-id and sticky bits, the file type masked off. A path that
// cannot be looked up gives 0, which matches none of the modes expected here, so a missing file
// fails the comparison.
mode_t modeOf(const QByteArray &path)
{
    // The word "struct" is needed, because the function stat hides the type of the same name.
    struct stat info
    { };
    return stat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Someone else, in no group of the files' owner: the one whom "others" bits speak to.
Identity stranger()
{
    return {4242, 4242, {}};
}

// Every text of the system's reasons "translated" into brackets, as a language would change it.
class BracketsTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // "the disk is full" becomes "[the disk is full]". For other contexts the null string
        // tells Qt that this translator has no text, and the source text or another translator is
        // used.
        return qstrcmp(context, "SystemReason") == 0 ? u'[' + QString::fromUtf8(source) + u']'
                                                     : QString();
    }
    // Nothing is ever loaded into this translator, so the base class would report it as empty
    // although it has answers to give.
    bool isEmpty() const override { return false; }
};
} // namespace

// The program's files in its folder and the user's: read only when they are ordinary files,
// judged on the opened file; replaced whole or not at all, keeping their mode; read-only by
// their mode bits, for root too.
class TestFolderFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each test function and again before each row of its data, so no row
    // sees the files of another.
    void init();

    void readGivesTheBytesAsStored();
    void readStopsAtTheLimit_data();
    void readStopsAtTheLimit();
    void readFailureGivesTheReason_data();
    void readFailureGivesTheReason();
    void openedFileIsReadOnlyWhenOrdinary_data();
    void openedFileIsReadOnlyWhenOrdinary();
    void aPipeSwappedInNeverKeepsTheReadWaiting();
    void filesAreFoundThroughTheFolderWhateverItsName();
    void replaceLeavesOnlyTheNewFile();
    void replaceKeepsTheOldFilesMode();
    void replaceMakesTheUserFolderForTheUserAlone_data();
    void replaceMakesTheUserFolderForTheUserAlone();
    void untrustedUserFolderIsNotWritten_data();
    void untrustedUserFolderIsNotWritten();
    void leftoverSavesNoOneWritesAreRemoved();
    void reasonsAreTheProgramsOwnWords_data();
    void reasonsAreTheProgramsOwnWords();
    void readOnlyByModeIsNotWrittenEvenByRoot_data();
    void readOnlyByModeIsNotWrittenEvenByRoot();
    void failedReplaceLeavesTheFolderAsItWas_data();
    void failedReplaceLeavesTheFolderAsItWas();
    void fullDiskLeavesTheOldFile();

private:
    // The name is joined as raw bytes and never passes through QString, so it may hold bytes that
    // are not UTF-8, such as "caf\xE9".
    QByteArray path(const QByteArray &name) const
    {
        return QFile::encodeName(m_dir->path()) + '/' + name;
    }
    void store(const QByteArray &name, const QByteArray &bytes) const;
    QStringList tree() const;
    // Files with the test's folder as the program's, and the given one as the user's.
    FolderFiles files(const QByteArray &userFolder = {},
                      Identity who = Identity::ofThisProcess()) const;
    // The folder as the program holds its own: open, through its descriptor.
    static FolderPath held(const QByteArray &folder);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolderFiles::init()
{
    // Replacing the pointer destroys the folder of the test before, which takes its directory and
    // what is in it off the disk.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A check that fails in here marks the test as failed but returns only from this helper, so the
// caller goes on. The last bytes may reach the disk only when the local QFile is destroyed at the
// end.
void TestFolderFiles::store(const QByteArray &name, const QByteArray &bytes) const
{
    QFile file(QFile::decodeName(path(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

FolderFiles TestFolderFiles::files(const QByteArray &userFolder, Identity who) const
{
    // The identity only decides how the mode bits are judged. The system calls still run as the
    // user who started the test, which is how one process can play a stranger without being root.
    return FolderFiles(held(QFile::encodeName(m_dir->path())), QFile::decodeName(userFolder),
                       std::make_unique<ModeBitRules>(std::move(who)));
}

FolderPath TestFolderFiles::held(const QByteArray &folder)
{
    Result<FolderPath> opened = holdFolderOpen(folder);
    // When the folder cannot be opened this gives a default FolderPath and reports nothing itself,
    // so the trouble shows in the checks of the calling test.
    return opened ? std::move(opened).value() : FolderPath();
}

// Everything under the folder, with sizes, to see that nothing was added or changed.
QStringList TestFolderFiles::tree() const
{
    // Goes two levels down, with sizes at the first level only: a file of five bytes is "agree.dat
    // 5", a folder is "share/", and what lies in it is "share/zandrel". Anything deeper needs a
    // check of its own.
    QStringList entries;
    QDir root(m_dir->path());
    const auto list = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                         | QDir::System);
    for (const QFileInfo &info : list) {
        entries << info.fileName()
                        + (info.isDir() ? QStringLiteral("/")
                                        : QStringLiteral(" %1").arg(info.size()));
        if (info.isDir()) {
            const auto inner
                    = QDir(info.filePath())
                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString &name : inner)
                entries << info.fileName() + u'/' + name;
        }
    }
    return entries;
}

void TestFolderFiles::readGivesTheBytesAsStored()
{
    // The length is given because the array would otherwise end at the zero byte, after six bytes.
    // The space after \x00 matters too: a hex escape takes in every hex digit that follows, so an
    // "e" right there would become part of it.
    const QByteArray bytes("no\r\n\x93\xFF\x00 end", 11);
    store("agree.dat", bytes);
    const FolderFiles own = files();
    QVERIFY(own.exists(Folder::Program, QStringLiteral("agree.dat")));
    const Result<OwnFiles::Contents> read
            = own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty);
    QVERIFY(read.ok());
    QCOMPARE(read->bytes, bytes);
    QVERIFY(read->whole);
}

void TestFolderFiles::readStopsAtTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("shorter than the limit") << qint64(5) << true;
    // This row and the next pin the edge: with 4096 bytes the limit is reached but nothing is left
    // unread, so the read is whole; with 4097 the same number of bytes comes back and it is not.
    QTest::newRow("exactly the limit") << qint64(4096) << true;
    QTest::newRow("one byte more") << qint64(4097) << false;
    QTest::newRow("10 MB") << qint64(10 * 1024 * 1024) << false;
}

void TestFolderFiles::readStopsAtTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, whole);
    QByteArray bytes(size, Qt::Uninitialized);
    // The letters repeat every 26 bytes, and no power of two is a multiple of 26, so a
    // buffer-sized block lost or read twice would shift them and show in the comparison.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    store("agree.dat", bytes);

    const Result<OwnFiles::Contents> read
            = files().read(Folder::Program, QStringLiteral("agree.dat"), 4096);
    QVERIFY(read.ok());
    QCOMPARE(read->bytes, bytes.left(4096));
    QCOMPARE(read->whole, whole);
}

void TestFolderFiles::readFailureGivesTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "the file does not exist";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file";
    QTest::newRow("a named pipe") << "pipe"
                                  << "it is not an ordinary file";
    QTest::newRow("a link to a device") << "device"
                                        << "it is not an ordinary file";
    QTest::newRow("in a user folder that is not there") << "no user folder"
                                                        << "the file does not exist";
}

void TestFolderFiles::readFailureGivesTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray file = path("agree.dat");
    Folder folder = Folder::Program;
    // "missing" matches no branch and leaves the name unused. "no user folder" only changes which
    // folder is asked: share/zandrel is handed over for every row but never made.
    if (kind == u"folder")
        QCOMPARE(mkdir(file.constData(), 0700), 0);
    else if (kind == u"pipe")
        QCOMPARE(mkfifo(file.constData(), 0600), 0);
    else if (kind == u"device")
        QCOMPARE(symlink("/dev/zero", file.constData()), 0);
    else if (kind == u"no user folder")
        folder = Folder::User;

    const Result<OwnFiles::Contents> read
            = files(path("share/zandrel")).read(folder, QStringLiteral("agree.dat"), Plenty);
    QVERIFY(!read.ok());
    QCOMPARE(read.message(), reason);
}

void TestFolderFiles::openedFileIsReadOnlyWhenOrdinary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("outcome");
    QTest::newRow("an ordinary file") << "file" << int(SystemFiles::FileRead::Read);
    // A pipe with a writer that never writes: a read would wait for ever.
    QTest::newRow("a pipe") << "pipe" << int(SystemFiles::FileRead::NotOrdinary);
    QTest::newRow("a device without end") << "device" << int(SystemFiles::FileRead::NotOrdinary);
    QTest::newRow("a folder") << "folder" << int(SystemFiles::FileRead::Folder);
}

void TestFolderFiles::openedFileIsReadOnlyWhenOrdinary()
{
    QFETCH(QString, kind);
    QFETCH(int, outcome);
    store("agree.dat", "yes\r\n");
    int ends[2] = {-1, -1};
    int descriptor = -1;
    if (kind == u"file") {
        descriptor = open(path("agree.dat").constData(), O_RDONLY | O_CLOEXEC);
    } else if (kind == u"pipe") {
        // The write end stays open until the read is over. With it closed, a read would meet the
        // end of the pipe at once, and the row could not tell a refusal from a read that happened
        // to return.
        QCOMPARE(pipe2(ends, O_CLOEXEC), 0);
        descriptor = ends[0];
    } else if (kind == u"device") {
        descriptor = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    } else {
        descriptor = open(QFile::encodeName(m_dir->path()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    QVERIFY(descriptor >= 0);

    const SystemFiles::FileRead read = readOpenedFile(descriptor, Plenty);

    // Closed before the comparisons, since one that fails returns at once and would leave the
    // descriptors open for the rows that follow.
    close(descriptor);
    if (ends[1] >= 0)
        close(ends[1]);
    // Compared as int, the type of the data column.
    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.contents.bytes,
             outcome == SystemFiles::FileRead::Read ? QByteArray("yes\r\n") : QByteArray());
}

// Another process swaps a named pipe and the file under the name as fast as it can while
// the file is read: each read gives the file or a refusal, and none waits for a writer.
void TestFolderFiles::aPipeSwappedInNeverKeepsTheReadWaiting()
{
    store("agree.dat", "yes\r\n");
    QCOMPARE(mkfifo(path("swap").constData(), 0600), 0);
    const FolderFiles own = files();
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // RENAME_EXCHANGE swaps the two names in one step, so there is no moment without an
        // agree.dat. Two plain renames would leave gaps in which "the file does not exist" was a
        // rightful answer.
        while (!done)
            renameat2(AT_FDCWD, path("agree.dat").constData(), AT_FDCWD, path("swap").constData(),
                      RENAME_EXCHANGE);
    });
    int read = 0;
    int refused = 0;
    // Goes on until the file was read at least once and the pipe refused 100 times, so both sides
    // of the swap were met. The cap of 20000 tries ends the loop if one of them never turns up;
    // the checks after it then fail.
    for (int i = 0; i < 20000 && (read == 0 || refused < 100); ++i) {
        const Result<OwnFiles::Contents> got
                = own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty);
        if (got.ok()) {
            QCOMPARE(got->bytes, QByteArray("yes\r\n"));
            ++read;
        } else {
            // The only refusal allowed: the name exists throughout, and what is under it is either
            // the file or the pipe.
            QCOMPARE(got.message(), QStringLiteral("it is not an ordinary file"));
            ++refused;
        }
    }
    // The thread uses this flag and the test's folder, so it has to be finished before the
    // function returns.
    done = true;
    swapper.join();
    QVERIFY(read > 0);
    QVERIFY(refused > 0);
}

// A folder whose name is not UTF-8 (Windows-1252 "café", as a copied folder may be named),
// held as the program holds its own: its files are read and written there, named with the
// odd byte shown, and found there still once the folder has been renamed.
void TestFolderFiles::filesAreFoundThroughTheFolderWhateverItsName()
{
    const QByteArray odd = path("caf\xE9");
    QCOMPARE(mkdir(odd.constData(), 0700), 0);
    // Plain system calls instead of store(), which takes its path through QString, where the byte
    // \xE9 would not survive.
    const int file = open((odd + "/agree.dat").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(file >= 0);
    QCOMPARE(write(file, "no\r\n", 4), ssize_t(4));
    close(file);

    FolderFiles own(held(odd), {});
    // The doubled backslash stands for one, so the name shows the four characters \xE9 in place of
    // the byte.
    QCOMPARE(own.nameOf(Folder::Program, QStringLiteral("agree.dat")),
             QFile::decodeName(path("caf")) + QStringLiteral("\\xE9/agree.dat"));
    QCOMPARE(bytesRead(own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty)),
             QByteArray("no\r\n"));
    QCOMPARE(own.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n"), QString());
    const QByteArray moved = path("moved \xFF");
    QCOMPARE(rename(odd.constData(), moved.constData()), 0);
    // An open descriptor stays with its folder through a rename, so the same object still finds
    // the file. A path remembered from before would now lead nowhere.
    QCOMPARE(bytesRead(own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty)),
             QByteArray("yes\r\n"));

    // Nothing else is left there; Qt, which cannot name the folder, could not take it away.
    QStringList entries;
    if (DIR *listing = opendir(moved.constData())) {
        while (const dirent *entry = readdir(listing))
            entries << QString::fromLatin1(entry->d_name);
        closedir(listing);
    }
    // readdir gives the entries in no fixed order.
    entries.sort();
    QCOMPARE(entries, (QStringList{".", "..", "agree.dat"}));
    QCOMPARE(unlink((moved + "/agree.dat").constData()), 0);
    QCOMPARE(rmdir(moved.constData()), 0);
}

void TestFolderFiles::replaceLeavesOnlyTheNewFile()
{
    store("agree.dat", "no\r\n");
    FolderFiles own = files();
    QCOMPARE(own.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n"), QString());
    QCOMPARE(bytesRead(own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty)),
             QByteArray("yes\r\n"));
    // Five bytes for "yes\r\n" where "no\r\n" had four, and no temporary file beside it.
    QCOMPARE(tree(), QStringList{"agree.dat 5"});
}

void TestFolderFiles::replaceKeepsTheOldFilesMode()
{
    store("agree.dat", "no\r\n");
    // Chosen to differ from 0644, the mode a new file gets, so that a mode kept can be told from
    // one given afresh.
    QCOMPARE(chmod(path("agree.dat").constData(), 0640), 0);
    FolderFiles own = files();
    QCOMPARE(own.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n"), QString());
    QCOMPARE(modeOf(path("agree.dat")), mode_t(0640));

    // A new file beside the program gets the usual mode, whatever the user's mask.
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
        ::unlink(path("new.dat").constData());
        // The mask belongs to the whole process, so it is put back before the result is compared.
        // A file opened with 0644 under the mask 077 would end as 0600, so the expected mode has
        // to be set outright. The name is cleared each round, or the file would count as an old
        // one whose mode is kept.
        const mode_t old = umask(mask);
        QCOMPARE(own.replace(Folder::Program, QStringLiteral("new.dat"), "yes\r\n"), QString());
        umask(old);
        QCOMPARE(modeOf(path("new.dat")), mode_t(0644));
    }
}

void TestFolderFiles::replaceMakesTheUserFolderForTheUserAlone_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 022") << 022;
    QTest::newRow("umask 000") << 0;
    // This mask takes every bit from the modes given to mkdir and open, so the modes expected can
    // only come from setting them afterwards.
    QTest::newRow("umask 777") << 0777;
}

void TestFolderFiles::replaceMakesTheUserFolderForTheUserAlone()
{
    QFETCH(int, mask);
    FolderFiles own = files(path("share/zandrel"));
    QVERIFY(!own.exists(Folder::User, QStringLiteral("agree.dat")));
    const mode_t old = umask(mode_t(mask));
    const QString error = own.replace(Folder::User, QStringLiteral("agree.dat"), "yes\r\n");
    // Put back before any check can leave the function.
    umask(old);
    QCOMPARE(error, QString());
    QCOMPARE(bytesRead(own.read(Folder::User, QStringLiteral("agree.dat"), Plenty)),
             QByteArray("yes\r\n"));
    // Both levels were missing and both get the narrow mode, not just the last one. The file gets
    // 0600 here, where a new one beside the program gets 0644.
    QCOMPARE(modeOf(path("share")), mode_t(0700));
    QCOMPARE(modeOf(path("share/zandrel")), mode_t(0700));
    QCOMPARE(modeOf(path("share/zandrel/agree.dat")), mode_t(0600));
    QCOMPARE(own.nameOf(Folder::User, QStringLiteral("agree.dat")),
             QFile::decodeName(path("share/zandrel/agree.dat")));
}

void TestFolderFiles::readOnlyByModeIsNotWrittenEvenByRoot_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("asStranger");
    QTest::addColumn<QString>("reason");
    // Replacing a file by a rename asks the system only for rights on the folder, so a read-only
    // file would not stop it. The refusal has to come from looking at the file's own mode.
    QTest::newRow("file 0444") << 0444 << 0755 << false << "it is marked read-only";
    QTest::newRow("file 0400") << 0400 << 0755 << false << "it is marked read-only";
    QTest::newRow("folder 0555") << 0644 << 0555 << false << "its folder is marked read-only";
    // The owner's digit 6 allows writing but not searching, and names in a folder can be changed
    // only with both.
    QTest::newRow("folder without its search bit")
            << 0644 << 0644 << false << "its folder is marked read-only";
    QTest::newRow("file 0644, written by its owner") << 0644 << 0755 << false << "";
    QTest::newRow("file 0646 of another, in a folder others may write")
            << 0646 << 0757 << true << "";
    // The stranger is neither owner nor in the group, so only the last digit counts: 4 lets him
    // read, and the group's 6 does not help. In the row above the last digit is 6, and the write
    // goes through.
    QTest::newRow("file 0664 of another, in a folder others may write")
            << 0664 << 0757 << true << "it is marked read-only";
}

void TestFolderFiles::readOnlyByModeIsNotWrittenEvenByRoot()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(bool, asStranger);
    QFETCH(QString, reason);
    const QByteArray folder = path("program");
    QCOMPARE(mkdir(folder.constData(), 0700), 0);
    store("program/agree.dat", "no\r\n");
    // The file's mode comes first: once the folder has lost its search bit, an ordinary user
    // cannot reach the file in it any more.
    QCOMPARE(chmod((folder + "/agree.dat").constData(), mode_t(fileMode)), 0);
    QCOMPARE(chmod(folder.constData(), mode_t(folderMode)), 0);

    FolderFiles own(
            held(folder), {},
            std::make_unique<ModeBitRules>(asStranger ? stranger() : Identity::ofThisProcess()));
    const QString error = own.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n");
    // Opened again before the checks, so that the file can be read back and the temporary folder
    // removed even when a comparison fails.
    chmod(folder.constData(), 0700);

    QCOMPARE(error, reason);
    // The bytes must agree with the answer: an empty reason means the new text is there, any
    // reason means the old text is untouched.
    QCOMPARE(bytesRead(own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty)),
             reason.isEmpty() ? QByteArray("yes\r\n") : QByteArray("no\r\n"));
    QCOMPARE(modeOf(folder + "/agree.dat"), mode_t(fileMode));
    QCOMPARE(QDir(QFile::decodeName(folder)).entryList(QDir::Files | QDir::Hidden),
             QStringList{"agree.dat"});
}

void TestFolderFiles::failedReplaceLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QByteArray>("userFolder");
    QTest::addColumn<QString>("name");
    // Each fails for root too, whom permissions do not stop.
    QTest::newRow("a folder in the file's place") << QByteArray() << "agree.dat";
    QTest::newRow("a file in the folder's place") << QByteArray("plain") << "agree.dat";
    // The usual Linux file systems take names of up to 255 bytes, so 300 letters fail. The folders
    // new and new/share do not exist before, so any made on the way must be gone again for the
    // trees to match.
    QTest::newRow("a name too long, in a folder made for it")
            << QByteArray("new/share") << QString(300, u'a');
    QTest::newRow("a folder under a read-only one") << QByteArray("locked/share") << "agree.dat";
}

void TestFolderFiles::failedReplaceLeavesTheFolderAsItWas()
{
    QFETCH(QByteArray, userFolder);
    QFETCH(QString, name);
    store("plain", "a file\n");
    // A file cannot be renamed over a folder, and with something inside, the folder cannot be
    // removed as an empty one either.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("agree.dat/inside")));
    QCOMPARE(mkdir(path("locked").constData(), 0555), 0);
    const QStringList before = tree();

    FolderFiles own = files(userFolder.isEmpty() ? QByteArray() : path(userFolder));
    const QString error
            = own.replace(userFolder.isEmpty() ? Folder::Program : Folder::User, name, "yes\r\n");

    QVERIFY(!error.isEmpty());
    QCOMPARE(tree(), before);
}

void TestFolderFiles::fullDiskLeavesTheOldFile()
{
    store("agree.dat", "no\r\n");
    const QStringList before = tree();
    FolderFiles own = files();
    QString error;
    {
        // At 0 not even the first byte fits. The limit holds for the whole process, a test log
        // written to a file included, so the block ends before the results are compared.
        const FileSizeLimit full(0);
        QVERIFY(full.isSet());
        error = own.replace(Folder::Program, QStringLiteral("agree.dat"), "yes\r\n");
    }
    QCOMPARE(error, QStringLiteral("the file would be larger than this program may write"));
    // The old file has its four bytes and no half-written temporary file is left.
    QCOMPARE(tree(), before);
    QCOMPARE(bytesRead(own.read(Folder::Program, QStringLiteral("agree.dat"), Plenty)),
             QByteArray("no\r\n"));
}

void TestFolderFiles::untrustedUserFolderIsNotWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to nothing") << "dangling"
                                       << "\"%1\" is a link to something that does not exist";
    QTest::newRow("a link to a folder")
            << "link"
            << "\"%1\" is a link to another place, not a folder of the user's own";
    QTest::newRow("a file") << "file"
                            << "\"%1\" is not a folder";
    QTest::newRow("a folder others may write") << "open"
                                               << "other users may change the folder \"%1\"";
    QTest::newRow("a folder of another user's") << "stranger's"
                                                << "the folder \"%1\" belongs to another user";
}

void TestFolderFiles::untrustedUserFolderIsNotWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray user = path("share/zandrel");
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("share/elsewhere")));
    if (kind == u"dangling")
        QCOMPARE(symlink(path("nowhere").constData(), user.constData()), 0);
    else if (kind == u"link")
        QCOMPARE(symlink(path("share/elsewhere").constData(), user.constData()), 0);
    else if (kind == u"file")
        store("share/zandrel", "a file\n");
    else
        QCOMPARE(mkdir(user.constData(), kind == u"open" ? 0777 : 0700), 0);
    // The mode given to mkdir is cut by the umask: under 022, 0777 would become 0755, which others
    // may not write. chmod is not subject to it.
    if (kind == u"open")
        QCOMPARE(chmod(user.constData(), 0777), 0);
    const QStringList before = tree();

    // Seen by another user, the user's own folder is someone else's.
    FolderFiles own = files(user, kind == u"stranger's" ? stranger() : Identity::ofThisProcess());
    // The reason holds %1 where the user folder's path belongs. The folder itself is named, not
    // the file.
    QCOMPARE(own.replace(Folder::User, QStringLiteral("agree.dat"), "yes\r\n"),
             reason.arg(QFile::decodeName(user)));
    QCOMPARE(tree(), before);
    // Asked for separately because tree() does not look inside share/elsewhere, where a save that
    // followed the link would have put the file.
    QVERIFY(!QFile::exists(QFile::decodeName(path("share/elsewhere/agree.dat"))));
}

// What a save killed outright leaves: its temporary file, named as QSaveFile names it.
void TestFolderFiles::leftoverSavesNoOneWritesAreRemoved()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("share/zandrel")));
    // What a save writes, whole or cut short, or with the zero bytes a power cut leaves;
    // and one an earlier version named.
    const QByteArrayList gone{"agree.dat.AbcDef", "share/zandrel/agree.dat.QwErTy",
                              "agree.dat.PowerC", "agree.dat.saving-4242-abcd1234"};
    store(gone[0], "yes\r\n");
    store(gone[1], "ye");
    // As many zero bytes as "yes\r\n" has characters: the length reached the disk but the content
    // did not.
    store(gone[2], QByteArray(5, '\0'));
    store(gone[3], "yes");
    // Being written now: a running save holds its lock.
    store("agree.dat.Writer", "ye");
    const int writer = open(path("agree.dat.Writer").constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(writer >= 0);
    // A flock lock belongs to one opening of the file, so it stands in the way of another opening
    // even in this same process, and the test can play the running save. The "ye" in the file
    // would otherwise pass for a save cut short.
    QCOMPARE(flock(writer, LOCK_EX), 0);
    // Not plainly ours: what a save never writes (a user's copy named as a save's, more
    // than a save writes), another file's, a link.
    const QByteArrayList kept{"agree.dat.saving-notes", "agree.dat.Abc123", "stone3.bmp.AbcDef",
                              "agree.dat.backup",       "agree.dat.Longer", "agree.dat.Writer"};
    // "mine" is not a beginning of "yes\r\n", so it cannot be what a save left behind, however the
    // file is named.
    for (const QByteArray &name : kept.first(3))
        store(name, "mine");
    store(kept[3], "no\r\n");
    // Starts with the full text but is ten bytes long, where a save writes five.
    store(kept[4], "yes\r\nyes\r\n");
    QCOMPARE(symlink("agree.dat", path("agree.dat.LinkXy").constData()), 0);

    files(path("share/zandrel")).removeLeftoverSaves(QStringLiteral("agree.dat"), "yes\r\n");
    // Only now, since closing the descriptor gives up the lock.
    close(writer);

    for (const QByteArray &name : gone)
        QVERIFY2(!QFile::exists(QFile::decodeName(path(name))), name.constData());
    for (const QByteArray &name : kept)
        QVERIFY2(QFile::exists(QFile::decodeName(path(name))), name.constData());
    // The link points to agree.dat, which this test never makes, and QFile::exists follows links,
    // so it would answer no even with the link in place.
    QVERIFY(QFileInfo(QFile::decodeName(path("agree.dat.LinkXy"))).isSymLink());
}

void TestFolderFiles::reasonsAreTheProgramsOwnWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ENOSPC") << ENOSPC << false << "the disk is full";
    QTest::newRow("EROFS") << EROFS << false << "it is on a disk that may only be read";
    QTest::newRow("ELOOP") << ELOOP << false << "its name goes through too many symbolic links";
    QTest::newRow("EMFILE") << EMFILE << false << "the program has as many files open as it may";
    QTest::newRow("ELOOP translated")
            << ELOOP << true << "[its name goes through too many symbolic links]";
    // Any other: its code, and in English the system's own text, whatever the locale.
    locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // The expected text is asked of the C library, in the "C" locale, because its wording is not
    // the same everywhere.
    QTest::newRow("EHOSTDOWN") << EHOSTDOWN << false
                               << QStringLiteral("the system reports error EHOSTDOWN: %1")
                                          .arg(QString::fromUtf8(strerror_l(EHOSTDOWN, plain)));
    // The row already holds its own copy of the text.
    freelocale(plain);
    // Translated, the sentence holds no English: the code alone.
    QTest::newRow("EHOSTDOWN translated")
            << EHOSTDOWN << true << "[the system reports error EHOSTDOWN]";
    // No error has this number, so there is no name to show and the digits stand in its place.
    QTest::newRow("no code") << 9999 << true << "[the system reports error 9999]";
}

void TestFolderFiles::reasonsAreTheProgramsOwnWords()
{
    QFETCH(int, error);
    QFETCH(bool, translated);
    QFETCH(QString, reason);
    BracketsTranslator brackets;
    if (translated)
        QCoreApplication::installTranslator(&brackets);
    const QString given = systemReason(error);
    // Taken out before the comparison, which returns when it fails: the translator is a local, and
    // later rows expect the words untranslated. For one that was not installed this does nothing.
    QCoreApplication::removeTranslator(&brackets);
    QCOMPARE(given, reason);
}

// Makes a QCoreApplication, which the translator needs, and asks for no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestFolderFiles)
#include "tst_folder_files.moc"

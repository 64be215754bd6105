/*
 * Checks reading and replacing of files on the real disk, inside a temporary folder made afresh
 * for every test row. A test puts its starting files there with store(), calls m_files, then
 * compares the bytes, the error text or the listing that tree() took beforehand. Success is an
 * empty error string, so a test of failure needs both a reason and an unchanged folder. The file
 * size limit acts on the whole process, so starting files are written before it is set and results
 * are read after it is lifted.
 */
#include "local_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More than any file here holds.
constexpr qint64 Plenty = 1024 * 1024;

// Writing stops at the given file size for as long as it lives, as on a full disk: the
// write fails with EFBIG, and the signal that would end the process is ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignored before the limit drops, so that no write can meet the limit while the signal
        // still has its default action.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered. An ordinary process cannot raise a hard limit again, so
        // changing that one would make the old state impossible to restore.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undoes the constructor in reverse order: the limit rises first, while the signal is still
    // ignored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // A test must check this first, since without the limit the write would simply succeed.
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_handler)(int);
    bool m_set = false;
};

} // namespace

// The real files behind the program's answer: read whole, replaced whole or not at all.
class TestLocalFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row of every test, so no row sees files left by another.
    void init();

    void readGivesTheBytesAsStored();
    void readStopsAtTheLimit_data();
    void readStopsAtTheLimit();
    void readFailureGivesTheReason_data();
    void readFailureGivesTheReason();
    void replaceLeavesOnlyTheNewFile();
    void replaceMakesMissingFolders();
    void failedReplaceLeavesTheFolderAsItWas_data();
    void failedReplaceLeavesTheFolderAsItWas();
    void fullDiskLeavesTheOldFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void store(const QString &name, const QByteArray &bytes) const;
    QStringList tree() const;

    // Owns the folder: giving it a new one destroys the old object, which removes the old folder
    // from the disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    LocalFiles m_files;
};

void TestLocalFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A failed check here returns from this helper only, not from the test that called it. The file is
// closed on return, so its bytes are written out before the test goes on.
void TestLocalFiles::store(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything under the folder, with sizes, to see that nothing was added or changed.
QStringList TestLocalFiles::tree() const
{
    QStringList entries;
    QDir root(m_dir->path());
    // Hidden and system entries are included so that a leftover temporary file with a leading dot
    // would show too.
    const auto list = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : list) {
        // A file of five bytes gives "agree.dat 5" and a folder gives "agree.dat/".
        entries << info.fileName() + (info.isDir() ? QStringLiteral("/") : QStringLiteral(" %1").arg(info.size()));
        if (info.isDir()) {
            // Goes one level down and lists names without sizes, as in "agree.dat/inside".
            const auto inner = QDir(info.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString &name : inner)
                entries << info.fileName() + u'/' + name;
        }
    }
    return entries;
}

void TestLocalFiles::readGivesTheBytesAsStored()
{
    // The length is given because the zero byte would otherwise end the array after 6 of its 11
    // bytes. CR LF and bytes that are not valid UTF-8 would show up any text conversion.
    const QByteArray bytes("no\r\n\x93\xFF\x00 end", 11);
    store(QStringLiteral("agree.dat"), bytes);
    QVERIFY(m_files.exists(path(QStringLiteral("agree.dat"))));
    const Files::Read read = m_files.read(path(QStringLiteral("agree.dat")), Plenty);
    QVERIFY(read.ok());
    QCOMPARE(read.bytes, bytes);
}

void TestLocalFiles::readStopsAtTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("shorter than the limit") << qint64(5) << true;
    QTest::newRow("exactly the limit") << qint64(4096) << true;
    QTest::newRow("one byte more") << qint64(4097) << false;
    QTest::newRow("10 MB") << qint64(10 * 1024 * 1024) << false;
}

void TestLocalFiles::readStopsAtTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, whole);
    QByteArray bytes(size, Qt::Uninitialized);
    // The changing letters make a shifted or repeated block visible, which a file of one letter
    // would hide.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    store(QStringLiteral("agree.dat"), bytes);

    const Files::Read read = m_files.read(path(QStringLiteral("agree.dat")), 4096);
    // A file cut at the limit is still a successful read; only the whole flag tells 4097 bytes
    // from 4096.
    QVERIFY(read.ok());
    QCOMPARE(read.bytes, bytes.left(4096));
    QCOMPARE(read.whole, whole);
}

void TestLocalFiles::readFailureGivesTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "No such file or directory";
    QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
    // Opening a pipe would wait for a writer; reading a device might never end.
    QTest::newRow("a named pipe") << "pipe" << "it is not an ordinary file";
    QTest::newRow("a link to a device") << "device" << "it is not an ordinary file";
}

void TestLocalFiles::readFailureGivesTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("agree.dat"));
    // The kind "missing" matches no branch, so nothing is created for it.
    if (kind == u"folder")
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("agree.dat")));
    else if (kind == u"pipe")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));

    const Files::Read read = m_files.read(file, Plenty);
    QVERIFY(!read.ok());
    QVERIFY(read.bytes.isEmpty());
    QCOMPARE(read.error, reason);
}

void TestLocalFiles::replaceLeavesOnlyTheNewFile()
{
    store(QStringLiteral("agree.dat"), "no\r\n");
    QCOMPARE(m_files.replace(path(QStringLiteral("agree.dat")), "yes\r\n"), QString());
    QCOMPARE(m_files.read(path(QStringLiteral("agree.dat")), Plenty).bytes, QByteArray("yes\r\n"));
    // The listing has one entry, so no temporary file stays behind.
    QCOMPARE(tree(), QStringList{"agree.dat 5"});
}

void TestLocalFiles::replaceMakesMissingFolders()
{
    const QString answer = path(QStringLiteral("share/zandrel/agree.dat"));
    QVERIFY(!m_files.exists(answer));
    QCOMPARE(m_files.replace(answer, "yes\r\n"), QString());
    QCOMPARE(m_files.read(answer, Plenty).bytes, QByteArray("yes\r\n"));
}

void TestLocalFiles::failedReplaceLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("name");
    // Each fails for root too, whom permissions do not stop.
    QTest::newRow("a folder in the file's place") << "agree.dat";
    QTest::newRow("a file in a folder's place") << "plain/agree.dat";
    // 300 characters exceed the 255 bytes usual for a name, so the folder "new" can be made but
    // the file cannot. The unchanged listing then requires that "new" is gone again.
    QTest::newRow("a name too long, in a folder made for it") << "new/" + QString(300, u'a');
}

void TestLocalFiles::failedReplaceLeavesTheFolderAsItWas()
{
    QFETCH(QString, name);
    // All rows start from the same tree: the file "plain" and a folder named agree.dat that is not
    // empty.
    store(QStringLiteral("plain"), "a file\n");
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("agree.dat/inside")));
    const QStringList before = tree();

    const QString error = m_files.replace(path(name), "yes\r\n");

    QVERIFY(!error.isEmpty());
    QCOMPARE(tree(), before);
}

void TestLocalFiles::fullDiskLeavesTheOldFile()
{
    store(QStringLiteral("agree.dat"), "no\r\n");
    const QStringList before = tree();
    QString error;
    {
        // With a limit of 0 even the first byte is refused. The block ends before the checks, so
        // the limit no longer holds when they run.
        const FileSizeLimit full(0);
        QVERIFY(full.isSet());
        error = m_files.replace(path(QStringLiteral("agree.dat")), "yes\r\n");
    }
    QCOMPARE(error, QStringLiteral("File too large"));
    QCOMPARE(tree(), before);
    QCOMPARE(m_files.read(path(QStringLiteral("agree.dat")), Plenty).bytes, QByteArray("no\r\n"));
}

QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_local_files.moc"

#include "local_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The real files behind the program's answer: read whole, replaced whole or not at all.
class TestLocalFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readGivesTheBytesAsStored();
    void readFailureGivesTheSystemsReason_data();
    void readFailureGivesTheSystemsReason();
    void replaceLeavesOnlyTheNewFile();
    void replaceMakesMissingFolders();
    void failedReplaceLeavesTheFolderAsItWas_data();
    void failedReplaceLeavesTheFolderAsItWas();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void store(const QString &name, const QByteArray &bytes) const;
    QStringList tree() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    LocalFiles m_files;
};

void TestLocalFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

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
    const auto list = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : list) {
        entries << info.fileName() + (info.isDir() ? QStringLiteral("/") : QStringLiteral(" %1").arg(info.size()));
        if (info.isDir()) {
            const auto inner = QDir(info.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString &name : inner)
                entries << info.fileName() + u'/' + name;
        }
    }
    return entries;
}

void TestLocalFiles::readGivesTheBytesAsStored()
{
    const QByteArray bytes("no\r\n\x93\xFF\x00 end", 11);
    store(QStringLiteral("agree.dat"), bytes);
    QVERIFY(m_files.exists(path(QStringLiteral("agree.dat"))));
    const Files::Read read = m_files.read(path(QStringLiteral("agree.dat")));
    QVERIFY(read.ok());
    QCOMPARE(read.bytes, bytes);
}

void TestLocalFiles::readFailureGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << "agree.dat" << false;
    QTest::newRow("a folder") << "agree.dat" << true;
}

void TestLocalFiles::readFailureGivesTheSystemsReason()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    const Files::Read read = m_files.read(path(name));
    QVERIFY(!read.ok());
    QVERIFY(read.bytes.isEmpty());
    if (!folder)
        QCOMPARE(read.error, QStringLiteral("No such file or directory"));
}

void TestLocalFiles::replaceLeavesOnlyTheNewFile()
{
    store(QStringLiteral("agree.dat"), "no\r\n");
    QCOMPARE(m_files.replace(path(QStringLiteral("agree.dat")), "yes\r\n"), QString());
    QCOMPARE(m_files.read(path(QStringLiteral("agree.dat"))).bytes, QByteArray("yes\r\n"));
    QCOMPARE(tree(), QStringList{"agree.dat 5"});
}

void TestLocalFiles::replaceMakesMissingFolders()
{
    const QString answer = path(QStringLiteral("share/zandrel/agree.dat"));
    QVERIFY(!m_files.exists(answer));
    QCOMPARE(m_files.replace(answer, "yes\r\n"), QString());
    QCOMPARE(m_files.read(answer).bytes, QByteArray("yes\r\n"));
}

void TestLocalFiles::failedReplaceLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("name");
    // Each fails for root too, whom permissions do not stop.
    QTest::newRow("a folder in the file's place") << "agree.dat";
    QTest::newRow("a file in a folder's place") << "plain/agree.dat";
    QTest::newRow("a name too long, in a folder made for it") << "new/" + QString(300, u'a');
}

void TestLocalFiles::failedReplaceLeavesTheFolderAsItWas()
{
    QFETCH(QString, name);
    store(QStringLiteral("plain"), "a file\n");
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("agree.dat/inside")));
    const QStringList before = tree();

    const QString error = m_files.replace(path(name), "yes\r\n");

    QVERIFY(!error.isEmpty());
    QCOMPARE(tree(), before);
}

QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_local_files.moc"

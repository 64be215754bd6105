// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A save seen from outside, by the system calls it makes: the new file is renamed over the
// old one, and then the folder itself is flushed, so that a power cut cannot take back an
// answer just given. The temporary file is named as the next start knows a leftover.
class TestFolderFlush : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderIsFlushedAfterTheRename();
};

void TestFolderFlush::folderIsFlushedAfterTheRename()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed (make deps)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    QFile old(folder + QStringLiteral("/agree.dat"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("no\r\n");
    old.close();
    const QString log = dir.filePath(QStringLiteral("calls"));

    QProcess save;
    // LeakSanitizer cannot run under a tracer: a sanitized build's leaks are found elsewhere.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":detect_leaks=0"));
    save.setProcessEnvironment(environment);
    save.start(strace,
               {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                QStringLiteral("-o"), log, QStringLiteral("-e"),
                QStringLiteral("trace=linkat,rename,renameat,renameat2,fsync,fdatasync"),
                QStringLiteral(SAVE_ONCE), folder, QStringLiteral("agree.dat"),
                QStringLiteral("yes")});
    QVERIFY(save.waitForFinished(30000));
    QVERIFY2(save.exitCode() == 0, save.readAllStandardError().constData());
    QFile written(folder + QStringLiteral("/agree.dat"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("yes"));

    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(calls.readAll()).split(u'\n');
    const QRegularExpression renamed(
            QStringLiteral("rename[a-z0-9]*\\(.*\"(.*/)?agree\\.dat\\.([A-Za-z]+)\", "
                           ".*\"(.*/)?agree\\.dat\"\\) = 0"));
    const QRegularExpression flushed(
            QStringLiteral("fsync\\(\\d+<%1>\\) = 0").arg(QRegularExpression::escape(folder)));
    qsizetype renameLine = -1;
    qsizetype flushLine = -1;
    QString temporary;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto match = renamed.match(lines[i]); match.hasMatch() && renameLine < 0) {
            renameLine = i;
            temporary = match.captured(2);
        }
        if (renameLine >= 0 && flushed.match(lines[i]).hasMatch())
            flushLine = i;
    }
    QVERIFY2(renameLine >= 0, qPrintable(lines.join(u'\n')));
    QVERIFY2(flushLine > renameLine, qPrintable(lines.join(u'\n')));
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z]{6}$")).match(temporary).hasMatch(),
             qPrintable(temporary));
}

QTEST_GUILESS_MAIN(TestFolderFlush)
#include "tst_folder_flush.moc"

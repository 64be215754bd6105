// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "thread_failure.h"

#include <QTest>

// Qt's word that a thread could not be made, told as the line the run ends with.
class TestThreadFailure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threadThatCannotStartIsTold_data();
    void threadThatCannotStartIsTold();
};

// A message counts only if it begins with Qt's words for a failed thread start. The reason in
// brackets is then carried over after a colon; other messages give an empty line.
void TestThreadFailure::threadThatCannotStartIsTold_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("line"); // empty: the run goes on

    const QByteArray told = "Zandrel: the system would not start a thread for the program";
    QTest::newRow("Linux")
            << "QThread::start: Thread creation error (Resource temporarily unavailable)"
            << told + ": Resource temporarily unavailable\n";
    // The reason brings its own full stop, which is kept, and only a line end is added.
    QTest::newRow("Windows") << "QThread::start: Failed to create thread (Not enough memory "
                                "resources are available to process this command.)"
                             << told
                    + ": Not enough memory resources are available to process this command.\n";
    // Without brackets there is no reason to give, so the colon is left out too.
    QTest::newRow("no reason") << "QThread::start: Thread creation error" << told + "\n";
    QTest::newRow("another warning")
            << "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-me'"
            << QByteArray();
    // The words are there but not at the start, so the message is not taken for Qt's own.
    QTest::newRow("the words later in a message")
            << "qt.qpa.xcb: QThread::start: Thread creation error (x)" << QByteArray();
}

void TestThreadFailure::threadThatCannotStartIsTold()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, line);
    QCOMPARE(ThreadFailure::lineFor(message), line);
}

QTEST_GUILESS_MAIN(TestThreadFailure)
#include "tst_thread_failure.moc"

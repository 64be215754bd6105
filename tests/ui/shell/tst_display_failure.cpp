// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "display_failure.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

// At file level because Qt's message handler is a plain function and can carry no state of its
// own. A test has to clear it first.
QStringList passedOn;

// Leaves out the severity and keeps category and text, so a plain qWarning("first") is stored as
// "default: first".
void record(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    passedOn.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category), text));
}

// Carries the category name Qt's X plugin logs under, so a test can send that plugin's message
// without loading it.
Q_LOGGING_CATEGORY(xcbMessages, "qt.qpa.xcb")

} // namespace

// What the user reads when the program finds no display, and what Qt says otherwise.
class TestDisplayFailure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheDisplayThatCouldNotBeOpened_data();
    void namesTheDisplayThatCouldNotBeOpened();
    void passesOnEverythingQtSaysOnASuccessfulStart();
};

void TestDisplayFailure::namesTheDisplayThatCouldNotBeOpened_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("waylandDisplay");
    // Empty where the message says nothing of a display that could not be opened.
    QTest::addColumn<QString>("line");

    // The name is what follows "display " in the message, taken whole; the next row keeps its host
    // and screen number too.
    QTest::newRow("an X display that does not answer")
            << QByteArray("qt.qpa.xcb") << "could not connect to display :987" << QString()
            << "Zandrel: cannot open the display \":987\"";
    QTest::newRow("an X display on another machine")
            << QByteArray("qt.qpa.xcb") << "could not connect to display gamehost:10.0" << QString()
            << "Zandrel: cannot open the display \"gamehost:10.0\"";
    // The message ends in a blank with no name after it, and that calls for a different sentence
    // instead of empty quotes.
    QTest::newRow("no X display set")
            << QByteArray("qt.qpa.xcb") << "could not connect to display " << QString()
            << "Zandrel: cannot open a display: DISPLAY is not set";
    // Qt's message does not name the display here, so the name comes from the third argument; the
    // next row leaves that null and gets wayland-0.
    QTest::newRow("a Wayland display named")
            << QByteArray("default") << "Failed to create wl_display (No such file or directory)"
            << "wayland-7"
            << "Zandrel: cannot open the Wayland display \"wayland-7\"";
    QTest::newRow("the default Wayland display")
            << QByteArray("default") << "Failed to create wl_display (No such file or directory)"
            << QString() << "Zandrel: cannot open the Wayland display \"wayland-0\"";
    QTest::newRow("a platform plugin that is not there")
            << QByteArray("qt.qpa.plugin")
            << "Could not find the Qt platform plugin \"bogus\" in \"\"" << QString() << "";
    // Right words, wrong category: the text alone is not enough. The row after it has the right
    // category with other words, and that is not enough either.
    QTest::newRow("the same words from another part of Qt")
            << QByteArray("qt.qpa.wayland") << "could not connect to display :0" << QString() << "";
    QTest::newRow("other news of the X plugin")
            << QByteArray("qt.qpa.xcb") << "X server does not support XInput 2" << QString() << "";
}

void TestDisplayFailure::namesTheDisplayThatCouldNotBeOpened()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, line);

    // explain gives back an optional, and having nothing to say becomes the empty string that such
    // rows hold.
    QCOMPARE(DisplayFailureReport::explain(category.constData(), message, waylandDisplay)
                     .value_or(QString()),
             line);
}

void TestDisplayFailure::passesOnEverythingQtSaysOnASuccessfulStart()
{
    passedOn.clear();
    // Set before the report is made, so that whatever the report lets through ends in passedOn.
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        DisplayFailureReport report;
        qWarning("first");
        // A message explain would have a sentence for. As the start succeeds, it has to come
        // through in Qt's own words.
        qCWarning(xcbMessages, "could not connect to display :1");
        QVERIFY2(passedOn.isEmpty(), qPrintable(passedOn.join(u'\n')));
        // Stands for a display that was opened: what was held back is released here, before
        // "after" is logged.
        report.stopWatching();
        qWarning("after");
    }
    // Put back only once the report is gone, so the handlers come off in the reverse of the order
    // they went on.
    qInstallMessageHandler(before);

    // Held back while the display was being opened, then passed on in order; afterwards
    // straight through.
    QCOMPARE(passedOn,
             QStringList({QStringLiteral("default: first"),
                          QStringLiteral("qt.qpa.xcb: could not connect to display :1"),
                          QStringLiteral("default: after")}));
}

// Makes no application object, so the test itself needs no display.
QTEST_APPLESS_MAIN(TestDisplayFailure)
#include "tst_display_failure.moc"

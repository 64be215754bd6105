// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "display_failure.h"

#include "maker.h"
#include "thread_failure.h"

#include <QList>
#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

QMutex heldLock;
QtMessageHandler passOn = nullptr;
QList<HeldMessage> held;

void passOnHeld()
{
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        passOn(message.type, context, message.text);
    }
    held.clear();
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A thread Qt needs that cannot be made: Qt would wait for it for ever.
    ThreadFailure::endIfSo(text);
    const QMutexLocker lock(&heldLock);
    // A developer's QT_FATAL_WARNINGS or QT_FATAL_CRITICALS ends the run right after the
    // message: it goes on at once, to be seen.
    const bool endsTheRun = (type == QtWarningMsg && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
            || (type == QtCriticalMsg && qEnvironmentVariableIsSet("QT_FATAL_CRITICALS"));
    if (endsTheRun) {
        passOnHeld();
        passOn(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held.append({type, context.category, context.file, context.function, context.line, text});
        return;
    }
    QStringList lines;
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    for (const HeldMessage &message : std::as_const(held)) {
        if (const std::optional<QString> line = DisplayFailureReport::explain(
                    message.category.constData(), message.text, waylandDisplay))
            lines.append(*line);
    }
    if (lines.isEmpty()) {
        // Not a display that could not be opened: Qt's own words, and its abort().
        passOnHeld();
        passOn(type, context, text);
        return;
    }
    std::fputs(qPrintable(lines.join(u'\n') + u'\n'), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayFailureReport::DisplayFailureReport()
{
    passOn = qInstallMessageHandler(holdBack);
}

DisplayFailureReport::~DisplayFailureReport()
{
    stopWatching();
}

void DisplayFailureReport::stopWatching()
{
    // The destructor calls this again after an explicit call; a handler installed in between must
    // stay.
    if (!m_watching)
        return;
    m_watching = false;
    // Restored before the lock is taken: a message logged during the replay would otherwise enter
    // holdBack() and wait on heldLock for ever.
    qInstallMessageHandler(passOn);
    const QMutexLocker lock(&heldLock);
    passOnHeld();
}

std::optional<QString> DisplayFailureReport::explain(const char *category, const QString &message,
                                                     const QString &waylandDisplay)
{
    // Qt's X11 plugin: "could not connect to display :0", or nothing after "display" when
    // none is set.
    const QLatin1String noX("could not connect to display");
    if (category && std::strcmp(category, "qt.qpa.xcb") == 0 && message.startsWith(noX)) {
        const QString display = message.mid(noX.size()).trimmed();
        if (display.isEmpty())
            return QStringLiteral("%1: cannot open a display: DISPLAY is not set")
                    .arg(ApplicationTitle);
        return QStringLiteral("%1: cannot open the display \"%2\"").arg(ApplicationTitle, display);
    }
    // Qt's Wayland plugin; without WAYLAND_DISPLAY, libwayland tries "wayland-0".
    if (message.startsWith(QLatin1String("Failed to create wl_display"))) {
        const QString display
                = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
        return QStringLiteral("%1: cannot open the Wayland display \"%2\"")
                .arg(ApplicationTitle, display);
    }
    return std::nullopt;
}

QByteArray DisplayFailureReport::lineForSilentDisplay()
{
    // The platform Qt takes: the first that QT_QPA_PLATFORM names, else the session's kind.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
    if (platform.isEmpty())
        platform = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland"
                ? QStringLiteral("wayland")
                : QStringLiteral("xcb");
    const QString display = qEnvironmentVariable("DISPLAY");
    const std::optional<QString> line = platform.startsWith(u"wayland")
            ? explain("qt.qpa.wayland", QStringLiteral("Failed to create wl_display"),
                      qEnvironmentVariable("WAYLAND_DISPLAY"))
            : explain("qt.qpa.xcb", QStringLiteral("could not connect to display ") + display, {});
    return (line ? *line : QStringLiteral("%1: the display does not answer").arg(ApplicationTitle))
                   .toLocal8Bit()
            + '\n';
}

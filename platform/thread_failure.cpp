// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "thread_failure.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler passOn = nullptr;

void watchForThreadFailure(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    ThreadFailure::endIfSo(text);
    if (passOn)
        passOn(type, context, text);
}

} // namespace

QByteArray ThreadFailure::lineFor(const QString &message)
{
    // Qt adds the system's reason in brackets: "Thread creation error (Resource temporarily
    // unavailable)" on Linux, "Failed to create thread (...)" on Windows.
    const QLatin1String start("QThread::start: ");
    if (!message.startsWith(start))
        return {};
    const qsizetype open = message.indexOf(u'(', start.size());
    const QString reason = open >= 0 && message.endsWith(u')')
            ? message.mid(open + 1, message.size() - open - 2)
            : QString();
    QByteArray line = "Zandrel: the system would not start a thread for the program";
    if (!reason.isEmpty())
        line += ": " + reason.toLocal8Bit();
    return line + "\n";
}

void ThreadFailure::endIfSo(const QString &message)
{
    if (const QByteArray line = lineFor(message); !line.isEmpty()) {
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

void ThreadFailure::watch()
{
    passOn = qInstallMessageHandler(watchForThreadFailure);
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// "Start" to a painted board, counted by callgrind: the frame is built as the program
// builds it, and once it shows, instructions are collected from the menu's "Start" until
// the new board window has been painted.
//     valgrind --tool=callgrind --collect-atstart=no start_board
// It sits beside a copy of the program's files, as the program does.

#include "appearance.h"
#include "program_identity.h"
#include "system_services.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <cstdio>

namespace {

// Notes the first paint of the board window.
class BoardPaintWatch final : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Form1"))
            painted = true;
        return false;
    }
};

void processEventsFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpProgramIdentity();
    setUpAppearance();

    Result<FolderFiles> ownFiles = filesOfThisProgram();
    if (!ownFiles) {
        std::fprintf(stderr, "start_board: %s\n", qPrintable(ownFiles.message()));
        return 1;
    }
    SystemServices services(std::move(ownFiles).value());
    MainFrame frame(services.forFrame());
    frame.load();

    // Let the frame show, be placed by the window manager and paint before counting.
    const QDeadlineTimer shown(10000);
    while (!(frame.windowHandle() && frame.windowHandle()->isExposed()) && !shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    processEventsFor(1000);

    auto *start = frame.findChild<QAction *>(QStringLiteral("mnuStart"));
    if (!start) {
        std::fprintf(stderr, "start_board: the frame has no \"Start\"\n");
        return 1;
    }
    BoardPaintWatch watch;
    app.installEventFilter(&watch);

    CALLGRIND_TOGGLE_COLLECT;
    start->trigger();
    // The board paints in the update pass after it opens; that pass ends with it on screen.
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    CALLGRIND_TOGGLE_COLLECT;

    app.removeEventFilter(&watch);
    return 0;
}

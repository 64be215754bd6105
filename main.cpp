// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "appearance.h"
#include "display_failure.h"
#include "display_fitness.h"
#include "process_start.h"
#include "program_identity.h"
#include "program_language.h"
#include "startup.h"
#include "system_services.h"
#include "thread_failure.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Before anything opens a file: the process made safe against how it was started.
    if (const QByteArray line = ProcessStart::prepare(); !line.isEmpty()) {
        std::fputs(line.constData(), stderr);
        return 1;
    }
    // A scale factor that is no scale is dropped, with a line that says so.
    if (const QByteArray line = DisplayFitness::dropMeaninglessScale(); !line.isEmpty())
        std::fputs(line.constData(), stderr);
    // Without a display, a plain message and status 1 instead of Qt's abort(); likewise
    // when the display takes the connection and never answers.
    DisplayFailureReport displayFailure;
    ProcessStart::limitWaitForDisplay(DisplayFailureReport::lineForSilentDisplay());
    QApplication app(argc, argv);
    displayFailure.stopWatching();
    ProcessStart::applicationMade();
    // A thread that cannot be made later ends the run plainly, not in a wait without end.
    ThreadFailure::watch();
    // A scale or a colour depth the program cannot draw at ends the run before any window.
    if (const QByteArray line = DisplayFitness::problem(); !line.isEmpty()) {
        std::fputs(line.constData(), stderr);
        return 1;
    }
    setUpProgramIdentity();

    // The user's language, where we have a translation; English otherwise.
    const ProgramLanguage language;
    setUpAppearance(language.name());

    // The program's files are found through its own folder, and only there and in the
    // user's data folder.
    Result<FolderFiles> ownFiles = filesOfThisProgram();
    if (!ownFiles) {
        ProgramHooks::real().fail(ownFiles.message());
        return 1;
    }
    // A save ended before it could finish (killed, the session ended, the power cut) may
    // have left its temporary file.
    ownFiles->removeLeftoverSaves(StartUp::AnswerFile, StartUp::AcceptedAnswer);
    // What lives for the whole run: the shared turn state and the platform's services.
    SystemServices services(std::move(ownFiles).value());

    // The frame is made only once the agreement step lets the run go on.
    std::unique_ptr<MainFrame> frame;
    StartUp startUp(
            services.ownFiles, services.hooks,
            [&] {
                frame = std::make_unique<MainFrame>(services.forFrame());
                frame->load();
            },
            language.name());
    startUp.run();
    return app.exec();
}

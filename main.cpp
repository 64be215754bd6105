// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "appearance.h"
#include "display_failure.h"
#include "process_setup.h"
#include "program_identity.h"
#include "program_language.h"
#include "session_bus.h"
#include "startup.h"
#include "system_services.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    // Before anything opens a descriptor: closed standard streams on /dev/null, as many
    // open files and as much memory as the system allows (and a plain line where that is
    // too little), and a file-size limit that fails a write, not the run.
    ProcessSetUp::openClosedStandardStreams();
    ProcessSetUp::raiseLimits();
    ProcessSetUp::letFileSizeLimitFailWrites();
    ProcessSetUp::endPlainlyWhenMemoryRunsOut();
    if (const QByteArray line = ProcessSetUp::limitTooLow(); !line.isEmpty()) {
        std::fputs(line.constData(), stderr);
        return 1;
    }
    // Without a session bus, none is started for this run: it would outlive the program.
    SessionBus::keepFromStartingOne();
    // Nothing made under /tmp while Qt starts, whatever XDG_RUNTIME_DIR says.
    std::optional<RuntimeFolderKeptOutOfTmp> runtimeFolder(std::in_place);
    // Without a display, a plain message and status 1 instead of Qt's abort().
    DisplayFailureReport displayFailure;
    QApplication app(argc, argv);
    displayFailure.stopWatching();
    runtimeFolder.reset();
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
    // A save ended before it could clean up (killed, the power cut) left its temporary file.
    ownFiles->removeLeftoverSaves(StartUp::AnswerFile);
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

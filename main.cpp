#include "appearance.h"
#include "display_failure.h"
#include "program_identity.h"
#include "program_language.h"
#include "session_bus.h"
#include "startup.h"
#include "system_services.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Without a session bus, none is started for this run: it would outlive the program.
    SessionBus::keepFromStartingOne();
    // Without a display, a plain message and status 1 instead of Qt's abort().
    DisplayFailureReport displayFailure;
    QApplication app(argc, argv);
    displayFailure.stopWatching();
    setUpProgramIdentity();

    // The user's language, where we have a translation; English otherwise.
    const ProgramLanguage language;
    setUpAppearance();

    // The program's files are found through its own folder, and only there and in the
    // user's data folder.
    QString problem;
    std::optional<FolderFiles> ownFiles = filesOfThisProgram(problem);
    if (!ownFiles) {
        ProgramHooks::real().fail(problem);
        return 1;
    }
    // What lives for the whole run: the shared turn state and the platform's services.
    SystemServices services(std::move(*ownFiles));

    // The frame is made only once the agreement step lets the run go on.
    std::unique_ptr<MainFrame> frame;
    StartUp startUp(services.ownFiles, services.hooks, [&] {
        frame = std::make_unique<MainFrame>(services.forFrame());
        frame->load();
    }, language.name());
    startUp.run();
    return app.exec();
}

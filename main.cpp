#include "appearance.h"
#include "display_failure.h"
#include "program_identity.h"
#include "session_bus.h"
#include "startup.h"
#include "system_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

    // The user's language, where there is a translation: Qt's own texts, then ours.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QTranslator ourTexts;
    if (ourTexts.load(QLocale(), QStringLiteral("zandrel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&ourTexts);
    setUpAppearance();

    // The program's files are found through its own folder, and only there and in the
    // user's data folder.
    Result<FolderFiles> ownFiles = filesOfThisProgram();
    if (!ownFiles) {
        ProgramHooks::real().fail(ownFiles.message());
        return 1;
    }
    // What lives for the whole run: the shared turn state and the platform's services.
    SystemServices services(std::move(ownFiles).value());

    // The frame is made only once the agreement step lets the run go on.
    std::unique_ptr<MainFrame> frame;
    StartUp startUp(services.ownFiles, services.hooks, [&] {
        frame = std::make_unique<MainFrame>(services.forFrame());
        frame->load();
    });
    startUp.run();
    return app.exec();
}

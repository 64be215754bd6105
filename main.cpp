#include "appearance.h"
#include "clock.h"
#include "image_picture.h"
#include "link_opener.h"
#include "local_files.h"
#include "mdiform1.h"
#include "module1.h"
#include "process_starter.h"
#include "random_source.h"
#include "registry.h"
#include "startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // No organisation name: the user's own files go straight to ~/.local/share/zandrel.
    QCoreApplication::setApplicationName(QStringLiteral("zandrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.brindlemoor.Zandrel"));

    // The user's language, where there is a translation: Qt's own texts, then ours.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QTranslator ourTexts;
    if (ourTexts.load(QLocale(), QStringLiteral("zandrel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&ourTexts);
    setUpAppearance();

    // What lives for the whole run: the shared turn state and the platform's services.
    Module1 shared;
    SystemClock clock;
    SeededRandom random;
    ImagePictureLoader pictures;
    SystemToolRegistry registry;
    DetachedProcessStarter processes;
    DesktopLinkOpener links;
    LocalFiles files;
    const ProgramHooks hooks = ProgramHooks::real();

    // The frame is made only once the agreement step lets the run go on.
    std::unique_ptr<MDIForm1> frame;
    StartUp startUp(files, AgreementPlaces::ofThisProgram(), hooks, [&] {
        frame = std::make_unique<MDIForm1>(FrameServices{
            hooks,
            {shared, clock, random, pictures, QCoreApplication::applicationDirPath().toStdString()},
            {registry, files, processes, links}});
        frame->load();
    });
    startUp.run();
    return app.exec();
}

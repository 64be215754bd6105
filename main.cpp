#include "appearance.h"
#include "program_identity.h"
#include "startup.h"
#include "system_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpProgramIdentity();

    // The user's language, where there is a translation: Qt's own texts, then ours.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QTranslator ourTexts;
    if (ourTexts.load(QLocale(), QStringLiteral("zandrel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&ourTexts);
    setUpAppearance();

    // What lives for the whole run: the shared turn state and the platform's services.
    SystemServices services;

    // The frame is made only once the agreement step lets the run go on.
    std::unique_ptr<MDIForm1> frame;
    StartUp startUp(services.files, AgreementPlaces::ofThisProgram(), services.hooks, [&] {
        frame = std::make_unique<MDIForm1>(services.forFrame());
        frame->load();
    });
    startUp.run();
    return app.exec();
}

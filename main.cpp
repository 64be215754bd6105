#include "appearance.h"
#include "clock.h"
#include "file_check.h"
#include "image_picture.h"
#include "link_opener.h"
#include "mdiform1.h"
#include "module1.h"
#include "process_starter.h"
#include "random_source.h"
#include "registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zandrel"));
    setUpAppearance();

    // What lives for the whole run: the shared turn state and the platform's services.
    Module1 shared;
    SystemClock clock;
    SeededRandom random;
    ImagePictureLoader pictures;
    SystemToolRegistry registry;
    LocalFileCheck files;
    DetachedProcessStarter processes;
    DesktopLinkOpener links;
    const ProgramHooks hooks = ProgramHooks::real();

    MDIForm1 frame({hooks,
                    {shared, clock, random, pictures, QCoreApplication::applicationDirPath().toStdString()},
                    {registry, files, processes, links}});
    frame.load();
    return app.exec();
}

#include "appearance.h"
#include "clock.h"
#include "image_picture.h"
#include "mdiform1.h"
#include "module1.h"
#include "random_source.h"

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
    const ProgramHooks hooks = ProgramHooks::real();

    MDIForm1 frame({hooks, {shared, clock, random, pictures, QCoreApplication::applicationDirPath().toStdString()}});
    frame.load();
    return app.exec();
}

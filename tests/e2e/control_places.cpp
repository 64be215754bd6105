// Writes where the program's controls sit, for the end-to-end scripts to click and read
// back: one line a control, "<window> <control> <x> <y> <width> <height>", in logical
// pixels from the top-left of its window's client area. The windows are built by the
// program's own code, so the places are converted from twips once, by the program itself.
//     control_places <output file>
// Run at build time on the offscreen platform.

#include "appearance.h"
#include "agreement_window.h"
#include "system_services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

void writePlace(QTextStream &out, const QString &window, const QString &control, QRect place)
{
    out << window << ' ' << control << ' ' << place.x() << ' ' << place.y() << ' ' << place.width() << ' '
        << place.height() << '\n';
}

// The window itself first, then every named control in it.
void writePlaces(QTextStream &out, const QWidget *window)
{
    const QString name = window->objectName();
    writePlace(out, name, name, QRect(QPoint(0, 0), window->size()));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // Qt's own inner widgets carry names of their own.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        writePlace(out, name, control->objectName(), QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    }
}

// The child window that a menu item of the frame opens.
const QWidget *openFromMenu(MainFrame &frame, const char *item, const char *window)
{
    auto *action = frame.findChild<QAction *>(QLatin1String(item));
    if (!action)
        return nullptr;
    action->trigger();
    return frame.findChild<QWidget *>(QLatin1String(window));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: control_places <output file>\n");
        return 2;
    }
    setUpAppearance();

    // Building the windows reads no file: the tool's own folder stands in for the program's.
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "control_places: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);

    AgreementWindow agreement;
    writePlaces(out, &agreement);
    // Building the windows reads no file: the tool's own folder stands in for the program's.
    SystemServices services(FolderFiles(OpenFolder::open(QFile::encodeName(QCoreApplication::applicationDirPath())), {}));
    MainFrame frame(services.forFrame());
    // Each is written as soon as it opens: opening the next may close it.
    for (const auto &[item, window] : {std::pair{"mnuStart", "Form1"}, std::pair{"mnuabout", "frmAbout"}}) {
        const QWidget *opened = openFromMenu(frame, item, window);
        if (!opened) {
            std::fprintf(stderr, "control_places: the frame's %s did not open %s\n", item, window);
            return 1;
        }
        writePlaces(out, opened);
    }
    return out.status() == QTextStream::Ok ? 0 : 1;
}

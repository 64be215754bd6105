// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Writes where the program's controls sit, for the end-to-end scripts to click and read
// back: one line a control, "<window> <control> <x> <y> <width> <height>", in logical
// pixels from the top-left of its window's client area. The windows are built by the
// program's own code, so the places are converted from twips once, by the program itself.
// The frame's menu bar items are controls of the frame named "<menu>/<item>", where the
// menu is the window whose items the bar shows (the frame's own, or a child's); a line
// "title <menu> <frame's title>" tells which menu shows under that title. Lines
// "constant <name> <value>" hold what the scripts need to know of the drawing.
//     control_places <output file>
// Run at build time on the offscreen platform.

#include "agreement_window.h"
#include "appearance.h"
#include "colours.h"
#include "picture_box.h"
#include "system_services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

void writePlace(QTextStream &out, const QString &window, const QString &control, QRect place)
{
    out << window << ' ' << control << ' ' << place.x() << ' ' << place.y() << ' ' << place.width()
        << ' ' << place.height() << '\n';
}

// The window itself first, then every named control in it.
void writePlaces(QTextStream &out, const QWidget *window)
{
    const QString name = window->objectName();
    writePlace(out, name, name, QRect(QPoint(0, 0), window->size()));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // Qt's own inner widgets carry names of their own.
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        writePlace(out, name, control->objectName(),
                   QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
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

// The item of the frame's menu bar with that objectName, or else any action of the frame.
QAction *menuItem(const MainFrame &frame, const QString &name)
{
    for (QAction *item : frame.menuBar()->actions()) {
        if (item->objectName() == name)
            return item;
    }
    return frame.findChild<QAction *>(name);
}

// The items the frame's menu bar shows now, as the menu of the window given.
void writeMenu(QTextStream &out, const MainFrame &frame, const QString &menu)
{
    out << "title " << menu << ' ' << frame.windowTitle() << '\n';
    const QMenuBar *bar = frame.menuBar();
    for (QAction *item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        writePlace(out, frame.objectName(), menu + QLatin1Char('/') + item->objectName(),
                   QRect(bar->mapTo(&frame, place.topLeft()), place.size()));
    }
}

// The frame shown, as the program shows it, and each menu its menu bar can show: the
// frame's own, then the menus of the children that have one, each opened from a menu item.
bool writeMenus(QTextStream &out, MainFrame &frame)
{
    frame.load();
    writeMenu(out, frame, frame.objectName());
    for (const auto &[item, window] :
         {std::pair{"mnuStart", "Form1"}, std::pair{"mnuDir", "frmHelp1"},
          std::pair{"mnuHelp", "frmhelp"}}) {
        QAction *action = menuItem(frame, QLatin1String(item));
        if (action)
            action->trigger();
        const QMdiSubWindow *active = frame.workspace()->currentSubWindow();
        if (!action || !active || active->widget()->objectName() != QLatin1String(window)) {
            std::fprintf(stderr, "control_places: the frame's %s did not bring %s forward\n", item,
                         window);
            return false;
        }
        writeMenu(out, frame, QLatin1String(window));
    }
    return true;
}

void writeConstants(QTextStream &out)
{
    out << "constant pictureBorder " << PictureBox::BorderWidth << '\n';
    for (const auto &[name, colour] :
         {std::pair{"boardBackground", Colours::BoardBackground},
          std::pair{"welcomeBackground", Colours::WelcomeBackground},
          std::pair{"linkColour", Colours::PureBlue},
          std::pair{"windowColour", QApplication::palette().color(QPalette::Window).rgb()}})
        out << "constant " << name << ' ' << qRed(colour) << ',' << qGreen(colour) << ','
            << qBlue(colour) << '\n';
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
    SystemServices services(FolderFiles(QCoreApplication::applicationDirPath(), {}));
    {
        MainFrame frame(services.forFrame());
        // Each is written as soon as it opens: opening the next may close it.
        for (const auto &[item, window] :
             {std::pair{"mnuStart", "Form1"}, std::pair{"mnuabout", "frmAbout"}}) {
            const QWidget *opened = openFromMenu(frame, item, window);
            if (!opened) {
                std::fprintf(stderr, "control_places: the frame's %s did not open %s\n", item,
                             window);
                return 1;
            }
            writePlaces(out, opened);
        }
    }
    MainFrame shownFrame(services.forFrame());
    if (!writeMenus(out, shownFrame))
        return 1;
    writeConstants(out);
    return out.status() == QTextStream::Ok ? 0 : 1;
}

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
#include "child_window.h"
#include "colours.h"
#include "picture_box.h"
#include "system_services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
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

// The items the frame's menu bar shows now, as the menu of the window given.
void writeMenu(QTextStream &out, const MainFrame &frame, const QString &menu)
{
    const QMenuBar *bar = frame.menuBar();
    for (QAction *item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        writePlace(out, frame.objectName(), menu + QLatin1Char('/') + item->objectName(),
                   QRect(bar->mapTo(&frame, place.topLeft()), place.size()));
    }
}

// Chooses every item the menu bar shows but "Exit", each once: the frame's own items, and
// the items of the windows they bring forward, those the bar shows first (an item hidden
// behind another window's menu is chosen as the frame would choose it). After each choice,
// and before the first, tells `chosen`.
void chooseEveryItem(MainFrame &frame, const std::function<void()> &chosen)
{
    QSet<const QAction *> tried;
    chosen();
    for (;;) {
        QList<QAction *> items = frame.menuBar()->actions();
        for (const ChildWindow *window : frame.findChildren<ChildWindow *>())
            items << window->menuActions();
        items << frame.ownMenu();
        const auto next = std::find_if(items.begin(), items.end(), [&](const QAction *item) {
            return !tried.contains(item) && item->objectName() != QLatin1String("mnuExit");
        });
        if (next == items.end())
            return;
        tried << *next;
        (*next)->trigger();
        chosen();
    }
}

// Every window the menus open, each written as soon as it opens: opening the next may
// close it.
void writeWindows(QTextStream &out, MainFrame &frame)
{
    QSet<QString> written;
    chooseEveryItem(frame, [&] {
        for (const ChildWindow *window : frame.findChildren<ChildWindow *>()) {
            if (!written.contains(window->objectName())) {
                written << window->objectName();
                writePlaces(out, window);
            }
        }
    });
}

// The frame shown, as the program shows it, and each menu its menu bar can show, under
// every title it shows it: the frame's own, and the menus of the children that have one.
void writeMenus(QTextStream &out, MainFrame &frame)
{
    frame.load();
    QSet<QString> menus;
    QSet<QString> titles;
    chooseEveryItem(frame, [&] {
        const QMdiSubWindow *active = frame.workspace()->currentSubWindow();
        const auto *child = active ? qobject_cast<const ChildWindow *>(active->widget()) : nullptr;
        const QString menu = child && !child->menuActions().isEmpty() ? child->objectName()
                                                                      : frame.objectName();
        if (!titles.contains(frame.windowTitle())) {
            titles << frame.windowTitle();
            out << "title " << menu << ' ' << frame.windowTitle() << '\n';
        }
        if (!menus.contains(menu)) {
            menus << menu;
            writeMenu(out, frame, menu);
        }
    });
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
        writeWindows(out, frame);
    }
    MainFrame shownFrame(services.forFrame());
    writeMenus(out, shownFrame);
    writeConstants(out);
    return out.status() == QTextStream::Ok ? 0 : 1;
}

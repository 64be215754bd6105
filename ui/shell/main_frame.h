// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "about_box.h"
#include "board_services.h"
#include "board_window.h"
#include "directions_screen.h"
#include "info_services.h"
#include "information_screen.h"
#include "program_hooks.h"
#include "stone_loader.h"
#include "welcome_screen.h"

#include <QMainWindow>
#include <QPointer>

#include <map>

class Announcer;
class QAction;
class QMdiArea;
class QMdiSubWindow;

// Everything the frame hands on to the windows it opens.
struct FrameServices
{
    ProgramHooks hooks;
    BoardServices board;
    const StoneLoader &stones; // the board's
    InfoServices info;
};

// The main window: a multiple-document frame that holds every other window as a child,
// and whose menu leads to the board, the information screens and the end of the run.
// It alone opens and closes windows.
class MainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFrame(FrameServices services, QWidget *parent = nullptr);
    ~MainFrame() override;

    // Sets the application title and opens the welcome screen, which shows the frame.
    void load();

    // Each creates its window unless it exists, and brings it forward; an open one stays
    // as it is.
    WelcomeScreen *openWelcomeScreen();
    BoardWindow *openBoard();
    DirectionsScreen *openDirections();
    InformationScreen *openInformation();
    AboutBox *openAboutBox();

    // The open window of that class, or null.
    template<class Window>
    Window *child() const
    {
        return static_cast<Window *>(childOf(Window::staticMetaObject));
    }
    ChildWindow *childOf(const QMetaObject &windowClass) const;

    // Destroys the window; what it held is gone.
    template<class Window>
    void close()
    {
        closeChild(child<Window>());
    }

    QMdiArea *workspace() const { return m_area; }
    // The frame's own menu, which the menu bar shows while no child with a menu of its own
    // is active.
    const QList<QAction *> &ownMenu() const { return m_frameMenu; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The open window of that class, brought forward, or else a new one from make (which
    // connects the new window's requests), loaded and shown.
    template<class Window, class Make>
    Window *open(Make make);
    void bringForward(ChildWindow *window);
    void adopt(ChildWindow *window);
    void closeChild(ChildWindow *window);
    void showMenuOf(QMdiSubWindow *active);
    // Puts the keyboard on the menu bar's first item, or takes it back, as Alt does.
    void toggleMenuKeyboard();

    FrameServices m_services;
    QMdiArea *m_area;
    QList<QAction *> m_frameMenu;
    std::map<const QMetaObject *, QPointer<ChildWindow>> m_children;
    // Tells a screen reader what a window holds as it opens.
    Announcer *m_announcer;
};

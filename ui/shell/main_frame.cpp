// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "main_frame.h"

#include "about_box.h"
#include "announcer.h"
#include "board_window.h"
#include "child_sub_window.h"
#include "colours.h"
#include "directions_screen.h"
#include "focus_keeper.h"
#include "information_screen.h"
#include "maker.h"
#include "welcome_screen.h"
#include "workspace_accessible.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

MainFrame::MainFrame(FrameServices services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_area(new QMdiArea(this))
    , m_announcer(new Announcer(this))
{
    WorkspaceAccessible::install();
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(ApplicationTitle);
    m_area->setObjectName(QStringLiteral("workspace"));
    m_area->setBackground(QColor(Colours::ApplicationWorkspace));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Activating the About box must leave the maximised children maximised, and closing
    // a child goes back to the one that was active before it.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    // Closing a window, the menu or a message box gives the focus back where it was.
    new FocusKeeper(m_area);

    // Plain items straight in the menu bar, acting when clicked, with no access letters.
    auto item = [this](const char *name, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        m_frameMenu.append(action);
    };
    //: Menu item of the main window: opens the general information; the menu bar gives it room
    item("mnuHelp", tr("Help"), &MainFrame::openInformation);
    //: Menu item of the main window: opens the board; the menu bar gives it room
    item("mnuStart", tr("Start"), &MainFrame::openBoard);
    //: Menu item of the main window: opens the About box; the menu bar gives it room
    item("mnuabout", tr("About"), &MainFrame::openAboutBox);
    //: Menu item of the main window: ends the program; the menu bar gives it room
    item("mnuExit", tr("Exit"), [this] { m_services.hooks.endProgram(0); });
    menuBar()->addActions(m_frameMenu);
    // F10 reaches the menu bar as Alt does, on Windows as on GNOME; a second F10 leaves it.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &MainFrame::toggleMenuKeyboard);

    connect(m_area, &QMdiArea::subWindowActivated, this,
            [this] { showMenuOf(m_area->currentSubWindow()); });
}

MainFrame::~MainFrame()
{
    // The area still announces activations while its sub-windows are torn down.
    m_area->disconnect(this);
    for (QMdiSubWindow *holder : m_area->subWindowList())
        holder->disconnect(this);
}

void MainFrame::load()
{
    openWelcomeScreen();
    showMaximized();
}

template<class Window, class Make>
Window *MainFrame::open(Make make)
{
    if (Window *existing = child<Window>()) {
        bringForward(existing);
        return existing;
    }
    Window *window = make();
    adopt(window);
    return window;
}

WelcomeScreen *MainFrame::openWelcomeScreen()
{
    return open<WelcomeScreen>([] { return new WelcomeScreen; });
}

BoardWindow *MainFrame::openBoard()
{
    return open<BoardWindow>([this] {
        auto *board = new BoardWindow(m_services.board, m_services.stones);
        connect(board, &BoardWindow::directionsRequested, this, &MainFrame::openDirections);
        connect(board, &BoardWindow::exitRequested, this, &MainFrame::close<BoardWindow>);
        connect(board, &BoardWindow::failed, this,
                [this](const QString &message) { m_services.hooks.showError(message); });
        return board;
    });
}

DirectionsScreen *MainFrame::openDirections()
{
    return open<DirectionsScreen>([this] {
        auto *directions = new DirectionsScreen;
        connect(directions, &DirectionsScreen::exitRequested, this,
                &MainFrame::close<DirectionsScreen>);
        return directions;
    });
}

InformationScreen *MainFrame::openInformation()
{
    return open<InformationScreen>([this] {
        auto *information = new InformationScreen(m_services.info.links);
        connect(information, &InformationScreen::exitRequested, this,
                &MainFrame::close<InformationScreen>);
        return information;
    });
}

AboutBox *MainFrame::openAboutBox()
{
    return open<AboutBox>([this] {
        auto *about = new AboutBox(m_services.hooks, m_services.info);
        connect(about, &AboutBox::welcomeScreenCloseRequested, this,
                &MainFrame::close<WelcomeScreen>);
        connect(about, &AboutBox::exitRequested, this, &MainFrame::close<AboutBox>);
        connect(about, &AboutBox::welcomeScreenRequested, this, &MainFrame::openWelcomeScreen);
        return about;
    });
}

void MainFrame::bringForward(ChildWindow *window)
{
    m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
}

void MainFrame::adopt(ChildWindow *window)
{
    m_children[window->metaObject()] = window;
    window->load();

    auto *holder = new ChildSubWindow(window);
    m_area->addSubWindow(holder);
    // The frame's title follows the active child, and a child being destroyed can set a
    // stale one after the next child is active: look again once it is gone.
    connect(
            holder, &QObject::destroyed, this, [this] { showMenuOf(m_area->currentSubWindow()); },
            Qt::QueuedConnection);
    if (window->opensMaximised()) {
        holder->showMaximized();
    } else {
        // A fixed dialog border: the box keeps the size of its window.
        holder->layout()->setSizeConstraint(QLayout::SetFixedSize);
        holder->show();
    }
    m_area->setActiveSubWindow(holder);
    showMenuOf(m_area->currentSubWindow());
    // Told after the control that takes the focus, once the window shows.
    QTimer::singleShot(0, m_announcer, [this, window = QPointer<ChildWindow>(window)] {
        if (window && !window->summary().isEmpty())
            m_announcer->announce(window->summary());
    });
}

void MainFrame::closeChild(ChildWindow *window)
{
    if (!window)
        return;
    // Forgotten at once, so an open in the same pass makes a fresh window.
    m_children.erase(window->metaObject());
    if (auto *holder = qobject_cast<ChildSubWindow *>(window->parentWidget()))
        holder->closeForGood();
}

ChildWindow *MainFrame::childOf(const QMetaObject &windowClass) const
{
    const auto found = m_children.find(&windowClass);
    return found == m_children.end() ? nullptr : found->second.data();
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Closing the frame ends the run, as "Exit" does.
    event->accept();
    m_services.hooks.endProgram(0);
}

void MainFrame::toggleMenuKeyboard()
{
    // The menu bar has no call for the state Alt puts it in: it watches the keys that
    // reach its window for a lone Alt pressed and let go, so it is handed one, as the
    // keyboard would deliver it.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    QKeyEvent query(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    for (QKeyEvent *event : {&query, &down, &up})
        QCoreApplication::sendEvent(target, event);
}

void MainFrame::showMenuOf(QMdiSubWindow *active)
{
    auto *window = active ? qobject_cast<ChildWindow *>(active->widget()) : nullptr;
    const QList<QAction *> childMenu = window ? window->menuActions() : QList<QAction *>{};
    menuBar()->clear();
    menuBar()->addActions(childMenu.isEmpty() ? m_frameMenu : childMenu);

    // A maximised child's caption joins the frame's, as in any multiple-document program.
    if (active && active->isMaximized())
        setWindowTitle(QStringLiteral("%1 - [%2]").arg(ApplicationTitle, active->windowTitle()));
    else
        setWindowTitle(ApplicationTitle);
    // Left over from a previously active maximised child: they would still act on it.
    menuBar()->setCornerWidget(nullptr, Qt::TopLeftCorner);
    menuBar()->setCornerWidget(nullptr, Qt::TopRightCorner);
}

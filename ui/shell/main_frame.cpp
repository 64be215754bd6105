#include "main_frame.h"

#include "app_title.h"
#include "child_sub_window.h"
#include "colours.h"
#include "board_window.h"
#include "about_box.h"
#include "information_screen.h"
#include "welcome_screen.h"
#include "directions_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>

MainFrame::MainFrame(FrameServices services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_area(new QMdiArea(this))
{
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

    // Plain items straight in the menu bar, acting when clicked, with no access letters.
    auto item = [this](const char *name, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        m_frameMenu.append(action);
    };
    item("mnuHelp", tr("Help"), [this] { open(ChildKind::GeneralInformation); });
    item("mnuStart", tr("Start"), [this] { open(ChildKind::Board); });
    item("mnuabout", tr("About"), [this] { open(ChildKind::About); });
    item("mnuExit", tr("Exit"), [this] { m_services.hooks.endProgram(0); });
    menuBar()->addActions(m_frameMenu);
    // F10 reaches the menu bar as Alt does, on Windows as on GNOME; a second F10 leaves it.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &MainFrame::toggleMenuKeyboard);

    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { showMenuOf(m_area->currentSubWindow()); });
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
    open(ChildKind::Welcome);
    showMaximized();
}

ChildWindow *MainFrame::open(ChildKind kind)
{
    if (ChildWindow *existing = child(kind)) {
        m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(existing->parentWidget()));
        return existing;
    }
    ChildWindow *window = make(kind);
    if (!window)
        return nullptr;
    m_children[kind] = window;
    connect(window, &ChildWindow::openRequested, this, &MainFrame::open);
    connect(window, &ChildWindow::closeRequested, this, [this, kind] { close(kind); });
    connect(window, &ChildWindow::closeOtherRequested, this, &MainFrame::close);
    connect(window, &ChildWindow::failed, this, [this](const QString &message) { m_services.hooks.showError(message); });
    window->load();

    auto *holder = new ChildSubWindow(window);
    m_area->addSubWindow(holder);
    // The frame's title follows the active child, and a child being destroyed can set a
    // stale one after the next child is active: look again once it is gone.
    connect(holder, &QObject::destroyed, this, [this] { showMenuOf(m_area->currentSubWindow()); }, Qt::QueuedConnection);
    if (window->opensMaximised()) {
        holder->showMaximized();
    } else {
        // A fixed dialog border: the box keeps the size of its window.
        holder->layout()->setSizeConstraint(QLayout::SetFixedSize);
        holder->show();
    }
    m_area->setActiveSubWindow(holder);
    showMenuOf(m_area->currentSubWindow());
    return window;
}

void MainFrame::close(ChildKind kind)
{
    ChildWindow *window = child(kind);
    if (!window)
        return;
    // Forgotten at once, so an open in the same pass makes a fresh window.
    m_children.erase(kind);
    if (auto *holder = qobject_cast<ChildSubWindow *>(window->parentWidget()))
        holder->closeForGood();
}

ChildWindow *MainFrame::child(ChildKind kind) const
{
    const auto found = m_children.find(kind);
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

ChildWindow *MainFrame::make(ChildKind kind)
{
    switch (kind) {
    case ChildKind::Welcome:
        return new WelcomeScreen;
    case ChildKind::Board:
        return new BoardWindow(m_services.board, m_services.stones);
    case ChildKind::Directions:
        return new DirectionsScreen;
    case ChildKind::GeneralInformation:
        return new InformationScreen(m_services.info.links);
    case ChildKind::About:
        return new AboutBox(m_services.hooks, m_services.info);
    }
    return nullptr;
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

#include "focus_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The window of the area that holds the widget, or null.
QMdiSubWindow *holderOf(const QMdiArea *area, QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        auto *holder = qobject_cast<QMdiSubWindow *>(w);
        if (holder && holder->mdiArea() == area)
            return holder;
    }
    return nullptr;
}

} // namespace

FocusKeeper::FocusKeeper(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, &FocusKeeper::activated);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
    // The frame active again, after a message box above it closed.
    area->window()->installEventFilter(this);
}

void FocusKeeper::focusMoved(QWidget *now)
{
    QMdiSubWindow *holder = holderOf(m_area, now);
    if (!holder || now == holder || holder != m_current || holder == m_restoring)
        return;
    m_last.insert(holder, now);
}

void FocusKeeper::activated(QMdiSubWindow *window)
{
    if (!window || window == m_current)
        return;
    m_current = window;
    // A closed window's controls are gone with it; a new window made at its address
    // finds none of them inside itself.
    m_last.removeIf([](const auto &entry) { return entry.value().isNull(); });
    if (m_last.contains(window))
        giveBackLater(window);
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_current && m_last.contains(m_current))
        giveBackLater(m_current);
    return QObject::eventFilter(watched, event);
}

void FocusKeeper::giveBackLater(QMdiSubWindow *window)
{
    m_restoring = window;
    QTimer::singleShot(0, this, [this, window = QPointer<QMdiSubWindow>(window)] {
        m_restoring = nullptr;
        const QPointer<QWidget> control = m_last.value(window);
        if (!window || !control || window != m_area->currentSubWindow() || !window->isAncestorOf(control))
            return;
        // Not while the keyboard is on the menu bar.
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus != window && !window->isAncestorOf(focus))
            return;
        control->setFocus(Qt::OtherFocusReason);
    });
}

#include "focus_keeper.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

FocusKeeper::FocusKeeper(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, &FocusKeeper::activated);
}

void FocusKeeper::activated(QMdiSubWindow *window)
{
    if (window == m_current)
        return;
    // The window left keeps, as its focus child, the control that last had the focus in
    // it, whatever has happened elsewhere since.
    if (m_current)
        m_left.insert(m_current, m_current->focusWidget());
    m_current = window;
    if (!window)
        return;
    // A closed window's controls are gone with it; a new window made at its address
    // finds none of them inside itself.
    m_left.removeIf([](const auto &entry) { return entry.value().isNull(); });
    const QPointer<QWidget> control = m_left.take(window);
    if (!control)
        return;
    // After Qt's own, which runs as the window is activated.
    QTimer::singleShot(0, this, [this, window = QPointer<QMdiSubWindow>(window), control] { giveBack(window, control); });
}

void FocusKeeper::giveBack(QMdiSubWindow *window, QPointer<QWidget> control)
{
    if (!window || !control || window != m_area->activeSubWindow() || !window->isAncestorOf(control))
        return;
    // Not while the keyboard is on the menu bar or a box above the frame holds it.
    QWidget *focus = QApplication::focusWidget();
    if (focus && !window->isAncestorOf(focus) && focus != window)
        return;
    control->setFocus(Qt::OtherFocusReason);
}

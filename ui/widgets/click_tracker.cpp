#include "click_tracker.h"

#include <QMouseEvent>
#include <QWidget>

ClickTracker::ClickTracker(QWidget *widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool ClickTracker::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled widget takes no mouse events; the filter sees them all the same.
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isEnabled())
        return false;
    // The second press of a double click is a press too, as QWidget's default handler takes it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        const bool click = m_pressed && release->button() == Qt::LeftButton
            && widget->rect().contains(release->position().toPoint());
        m_pressed = false;
        if (click)
            Q_EMIT clicked();
    }
    return false;
}

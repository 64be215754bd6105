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
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        const bool click = m_pressed && release->button() == Qt::LeftButton
            && static_cast<QWidget *>(watched)->rect().contains(release->position().toPoint());
        m_pressed = false;
        if (click)
            Q_EMIT clicked();
    }
    return false;
}

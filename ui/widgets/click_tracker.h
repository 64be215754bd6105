#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as a button takes it: a press and a release of the left button, both on the
// widget. A press that leaves the widget before its release is no click.
class ClickTracker
{
public:
    void press(const QMouseEvent &event) { m_pressed = event.button() == Qt::LeftButton; }

    // Whether this release ends a click inside the widget's rectangle.
    bool release(const QMouseEvent &event, const QRect &widgetRect)
    {
        const bool click = m_pressed && event.button() == Qt::LeftButton && widgetRect.contains(event.position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};

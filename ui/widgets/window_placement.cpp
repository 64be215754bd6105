// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Places its window when it is shown and as its size settles before it is on the screen (a
// message box takes its size only while it is being shown), and once more when it first
// shows or moves with a border of known size: the window manager adds its border only
// once the window is on the screen, and until then the window's frame is only its client
// area. After that the user may move and size it as they like.
class CentreOnScreen final : public QObject
{
public:
    explicit CentreOnScreen(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_placedWithBorder || m_placing)
            return false;
        QWindow *handle = m_window->windowHandle();
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
                if (!event->spontaneous()) {
                    m_shown = true;
                    // The window itself tells when it is on the screen.
                    if (handle)
                        handle->installEventFilter(this);
                    place();
                }
                break;
            case QEvent::Resize:
                if (m_shown && !m_exposed)
                    place();
                break;
            case QEvent::Move:
                placeOnceWithBorder(handle);
                break;
            default:
                break;
            }
        } else if (watched == handle && event->type() == QEvent::Expose) {
            m_exposed = true;
            placeOnceWithBorder(handle);
        }
        return false;
    }

private:
    void place()
    {
        const QScreen *screen = m_window->screen();
        if (!screen)
            return;
        // The border as the window manager tells it (none until the window is on the
        // screen), fresher than what the widget remembers of it.
        const QWindow *handle = m_window->windowHandle();
        const QMargins border = handle ? handle->frameMargins() : QMargins();
        const QRect area = screen->availableGeometry();
        QRect frame(QPoint(0, 0), m_window->size().grownBy(border));
        frame.moveCenter(area.center());
        const QPoint inside = WindowPlacement::keptInside(frame, area).topLeft()
                + QPoint(border.left(), border.top());
        // The move it makes is not news of the border.
        m_placing = true;
        m_window->setGeometry(QRect(inside, m_window->size()));
        m_placing = false;
    }

    void placeOnceWithBorder(const QWindow *handle)
    {
        if (m_shown && handle && !handle->frameMargins().isNull()) {
            m_placedWithBorder = true;
            place();
        }
    }

    QWidget *m_window;
    bool m_shown = false;
    bool m_exposed = false;
    bool m_placing = false;
    bool m_placedWithBorder = false;
};

// Along one side: where the frame starts so that it lies inside the area, or at the
// area's start when it is the longer.
int startKeptInside(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return qBound(areaStart, start, areaStart + areaLength - length);
}

} // namespace

QRect WindowPlacement::keptInside(QRect frame, const QRect &area)
{
    frame.moveTo(startKeptInside(frame.x(), frame.width(), area.x(), area.width()),
                 startKeptInside(frame.y(), frame.height(), area.y(), area.height()));
    return frame;
}

void WindowPlacement::centreOnScreen(QWidget *window)
{
    new CentreOnScreen(window);
}

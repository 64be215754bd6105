// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Places its window when it is shown, once more when it first shows or moves with a border
// of known size (the window manager adds its border only once the window is on the screen,
// and until then the window's frame is only its client area), and again whenever its size
// changes while it stands where it was placed: a message box takes its final size only as
// its layout settles, which may be after it is on the screen. Once the user has moved it,
// it stays where they put it.
class CentreOnScreen final : public QObject
{
public:
    explicit CentreOnScreen(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resized(const QEvent *event);
    void seenBeforeTheBorder(QObject *watched, const QEvent *event);
    void place();
    // Not moved since it was placed, by the user or anyone else.
    bool standsWherePlaced() const { return m_window->geometry().topLeft() == m_placedAt; }
    void placeOnceWithBorder(const QWindow *handle);

    QWidget *m_window;
    QPoint m_placedAt;
    bool m_shown = false;
    bool m_exposed = false;
    bool m_placing = false;
    bool m_placedWithBorder = false;
};

bool CentreOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (m_placing)
        return false;
    if (watched == m_window && event->type() == QEvent::Resize)
        resized(event);
    else if (!m_placedWithBorder)
        seenBeforeTheBorder(watched, event);
    return false;
}

void CentreOnScreen::resized(const QEvent *event)
{
    // Once it is on the screen, a window the user may size is placed again only when the
    // program sizes it; a fixed-size one whoever tells its size.
    const bool programSized
            = !event->spontaneous() || m_window->minimumSize() == m_window->maximumSize();
    if (m_shown && (!m_exposed || (programSized && standsWherePlaced())))
        place();
}

// Until the window manager has told the size of the border.
void CentreOnScreen::seenBeforeTheBorder(QObject *watched, const QEvent *event)
{
    QWindow *handle = m_window->windowHandle();
    if (watched == handle && event->type() == QEvent::Expose) {
        m_exposed = true;
        placeOnceWithBorder(handle);
    } else if (watched == m_window && event->type() == QEvent::Move) {
        placeOnceWithBorder(handle);
    } else if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
        m_shown = true;
        // The window itself tells when it is on the screen.
        if (handle)
            handle->installEventFilter(this);
        place();
    }
}

void CentreOnScreen::place()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    // The border as the window manager tells it (none until the window is on the screen),
    // fresher than what the widget remembers of it.
    const QWindow *handle = m_window->windowHandle();
    const QMargins border = handle ? handle->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    // The size it takes within its limits: what the window manager last told of it may be
    // older than a fixed size the program has since given it.
    const QSize size
            = m_window->size().expandedTo(m_window->minimumSize()).boundedTo(m_window->maximumSize());
    QRect frame(QPoint(0, 0), size.grownBy(border));
    frame.moveCenter(area.center());
    const QPoint inside = WindowPlacement::keptInside(frame, area).topLeft()
            + QPoint(border.left(), border.top());
    // The move it makes is not news of the border.
    m_placing = true;
    m_window->setGeometry(QRect(inside, size));
    m_placing = false;
    m_placedAt = m_window->geometry().topLeft();
}

void CentreOnScreen::placeOnceWithBorder(const QWindow *handle)
{
    if (m_shown && handle && !handle->frameMargins().isNull()) {
        m_placedWithBorder = true;
        place();
    }
}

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

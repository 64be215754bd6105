// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Places its window when it is shown, again whenever the border the window manager tells
// changes, and whenever its size changes while it stands where it was placed: a message
// box takes its final size only as its layout settles, which may be after it is on the
// screen. Once the user has moved it, it stays where they put it.
//
// The window manager adds its border only once the window is on the screen, and until
// then the window's frame is only its client area. While it builds its frame, the border
// Qt reads from it may be wrong (a frame still one pixel square gives a negative border, a
// frame not yet moved a border all to its right and bottom): each border it tells is taken
// as the latest, and the window placed for it, until it settles. A border changes only
// while the window manager takes the window in, before the user can move it, or when the
// window is maximised or minimised, where it is not the program's to place.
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
    void shown();
    void place();
    // Not moved since it was placed, by the user or anyone else.
    bool standsWherePlaced() const { return m_window->geometry().topLeft() == m_placedAt; }
    // The border as the window manager tells it now; none while it is not yet known.
    QMargins border() const;

    QWidget *m_window;
    QPoint m_placedAt;
    QMargins m_placedWith;
    bool m_shown = false;
    bool m_exposed = false;
    bool m_placing = false;
};

bool CentreOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (m_placing)
        return false;
    const QEvent::Type type = event->type();
    if (watched == m_window && type == QEvent::Show && !event->spontaneous() && !m_shown) {
        shown();
        return false;
    }
    if (!m_shown)
        return false;
    if (watched != m_window && type == QEvent::Expose)
        m_exposed = true;
    if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize
        || type == QEvent::WindowActivate) {
        if (border() != m_placedWith && !(m_window->windowState() & ~Qt::WindowActive))
            place();
        else if (watched == m_window && type == QEvent::Resize)
            resized(event);
    }
    return false;
}

void CentreOnScreen::shown()
{
    m_shown = true;
    // The window itself tells when it is on the screen and when its border changes.
    if (QWindow *handle = m_window->windowHandle())
        handle->installEventFilter(this);
    place();
}

void CentreOnScreen::resized(const QEvent *event)
{
    // Once it is on the screen, a window the user may size is placed again only when the
    // program sizes it; a fixed-size one whoever tells its size.
    const bool programSized
            = !event->spontaneous() || m_window->minimumSize() == m_window->maximumSize();
    if (!m_exposed || (programSized && standsWherePlaced()))
        place();
}

QMargins CentreOnScreen::border() const
{
    const QWindow *handle = m_window->windowHandle();
    const QMargins told = handle ? handle->frameMargins() : QMargins();
    const bool whole
            = told.left() >= 0 && told.top() >= 0 && told.right() >= 0 && told.bottom() >= 0;
    return whole ? told : m_placedWith;
}

void CentreOnScreen::place()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QMargins border = this->border();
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
    m_placedWith = border;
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

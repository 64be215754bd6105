/*
 * Draws a framed picture and turns mouse and keyboard input into signals. The setters only store
 * the new look and ask for a repaint; the paint event later reads what they stored. A press leaves
 * a flag for the release to judge, while keys emit at once. The box does not act on a click or a
 * step itself.
 */
#include "picture_box.h"

#include "colours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_background(Colours::White)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips clearing the background, so paintEvent must cover every pixel: the two rings
    // and the inside fill do that between them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackground(QRgb colour)
{
    m_background = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The border as filled strips, not lines: strips stay whole at any scale factor.
    // Outer ring: shadow above and left, highlight below and right; inner ring: dark
    // shadow and light.
    auto ring = [&](int inset, QRgb topLeft, QRgb bottomRight) {
        // With a width of 40 and an inset of 1, the span is 38 and the right strip lies at x = 38.
        const int span = w - 2 * inset;
        const int depth = h - 2 * inset;
        painter.fillRect(inset, inset, span, 1, QColor(topLeft));
        painter.fillRect(inset, inset, 1, depth, QColor(topLeft));
        // Drawn after the top and left strips, so the two shared corners take the bottom-right
        // colour.
        painter.fillRect(inset, h - inset - 1, span, 1, QColor(bottomRight));
        painter.fillRect(w - inset - 1, inset, 1, depth, QColor(bottomRight));
    };
    ring(0, Colours::Shadow3D, Colours::Highlight3D);
    ring(1, Colours::DarkShadow3D, Colours::Light3D);

    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(inside, QColor(m_background));
    if (!m_picture.isNull()) {
        // Without the clip, a picture larger than the inside would paint over the border.
        painter.setClipRect(inside);
        painter.drawImage(inside.topLeft(), m_picture);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button clears the flag, so releasing the left one afterwards is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button, both on the box.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        return;
    case Qt::Key_Up:
        emit stepRequested(-1, 0);
        return;
    case Qt::Key_Down:
        emit stepRequested(1, 0);
        return;
    case Qt::Key_Left:
        emit stepRequested(0, -1);
        return;
    case Qt::Key_Right:
        emit stepRequested(0, 1);
        return;
    default:
        // Other keys go to the base class, which lets them pass on to the parent.
        QWidget::keyPressEvent(event);
    }
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "picture_box.h"

#include "appearance.h"
#include "click_tracker.h"
#include "colours.h"
#include "controls.h"
#include "guarded_accessible.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// What a screen reader finds: a button that places a stone, or a picture.
class PictureBoxAccessible final : public GuardedAccessible
{
public:
    explicit PictureBoxAccessible(PictureBox *box)
        : GuardedAccessible(box)
    { }

    static QAccessibleInterface *make(const QString &className, QObject *object)
    {
        auto *box = qobject_cast<PictureBox *>(object);
        return box && className == QLatin1String("PictureBox") ? new PictureBoxAccessible(box)
                                                               : nullptr;
    }

    QAccessible::Role role() const override
    {
        return box()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

private:
    QString ownAction() const override { return box()->isPressable() ? pressAction() : QString(); }

    void act() override { box()->press(); }

    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
};

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_background(Colours::White)
{
    installAccessibleFactoryOnce<&PictureBoxAccessible::make>();
    connect(new ClickTracker(this), &ClickTracker::clicked, this, &PictureBox::clicked);
    setFocusPolicy(Qt::StrongFocus);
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
        const int span = w - 2 * inset;
        const int depth = h - 2 * inset;
        painter.fillRect(inset, inset, span, 1, QColor(topLeft));
        painter.fillRect(inset, inset, 1, depth, QColor(topLeft));
        painter.fillRect(inset, h - inset - 1, span, 1, QColor(bottomRight));
        painter.fillRect(w - inset - 1, inset, 1, depth, QColor(bottomRight));
    };
    ring(0, Colours::Shadow3D, Colours::Highlight3D);
    ring(1, Colours::DarkShadow3D, Colours::Light3D);

    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(inside, QColor(m_background));
    if (!m_picture.isNull()) {
        painter.setClipRect(inside);
        painter.drawImage(inside.topLeft(), m_picture);
    }
    if (hasFocus() && FocusMarks::shown(this))
        drawFocusMark(painter, inside);
}

void PictureBox::drawFocusMark(QPainter &painter, const QRect &inside) const
{
    // Every other pixel of a rectangle one pixel inside the border, each in the inverse
    // of the colour beneath it, as Windows draws focus: it shows on any picture.
    const QRect mark = inside.adjusted(1, 1, -1, -1);
    painter.setClipping(false);
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            painter.fillRect(x, y, 1, 1, QColor(colourAt(inside, {x, y}) ^ 0x00ffffff));
    };
    for (int x = mark.left(); x <= mark.right(); ++x) {
        dot(x, mark.top());
        dot(x, mark.bottom());
    }
    for (int y = mark.top() + 1; y < mark.bottom(); ++y) {
        dot(mark.left(), y);
        dot(mark.right(), y);
    }
}

QRgb PictureBox::colourAt(const QRect &inside, QPoint point) const
{
    const QPoint inPicture = point - inside.topLeft();
    if (m_picture.valid(inPicture)) {
        const QRgb pixel = m_picture.pixel(inPicture);
        // A picture's transparent pixels show the background.
        if (qAlpha(pixel) == 255)
            return pixel;
    }
    return m_background;
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT clicked();
        return;
    case Qt::Key_Up:
        Q_EMIT stepRequested(-1, 0);
        return;
    case Qt::Key_Down:
        Q_EMIT stepRequested(1, 0);
        return;
    case Qt::Key_Left:
        Q_EMIT stepRequested(0, -1);
        return;
    case Qt::Key_Right:
        Q_EMIT stepRequested(0, 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

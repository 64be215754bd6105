#pragma once

#include <QImage>
#include <QWidget>

// A box that shows a picture over a background colour inside a two-pixel sunken border.
// The picture is drawn at its own size from the inside's top-left and clipped, never
// scaled. While it holds the focus, and once the keyboard has been used in its window, a
// dotted rectangle inside the border marks it.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    void setBackground(QRgb colour);
    QRgb background() const { return m_background; }

    // A box whose clicks do something offers a screen reader a button's "Press" action;
    // any other is a picture to it.
    void setPressable(bool pressable) { m_pressable = pressable; }
    bool isPressable() const { return m_pressable; }
    // What a click does, for the screen reader's "Press".
    void press() { Q_EMIT clicked(); }

Q_SIGNALS:
    // A left click on the box, or Space or Enter while it has the focus.
    void clicked();
    // An arrow key while it has the focus: one step in that direction.
    void stepRequested(int rows, int columns);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawFocusMark(QPainter &painter, const QRect &inside) const;
    // The colour drawn at a point of the inside, as the picture and background leave it.
    QRgb colourAt(const QRect &inside, QPoint point) const;

    QImage m_picture;
    QRgb m_background;
    bool m_pressable = false;
};

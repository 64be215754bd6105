#pragma once

#include <QImage>
#include <QWidget>

// A box that shows a picture over a background colour inside a two-pixel sunken border.
// The picture is drawn at its own size from the inside's top-left and clipped, never
// scaled.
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

signals:
    // A left click on the box, or Space or Enter while it has the focus.
    void clicked();
    // An arrow key while it has the focus: one step in that direction.
    void stepRequested(int rows, int columns);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_picture;
    QRgb m_background;
    bool m_pressed = false;
};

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
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QRgb m_background;
    bool m_pressed = false;
};

#pragma once

#include <QLabel>

// A label that becomes a web link: sized to its text, pure blue and underlined, and
// reporting clicks. What a click opens is up to the window that holds it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Shows the address as a link; the label keeps its top-left corner and takes the size
    // of its text.
    void becomeLink(const QString &address);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

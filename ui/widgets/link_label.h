#pragma once

#include <QLabel>

// A label that becomes a web link: sized to its text, pure blue and underlined, and
// reporting clicks. Tab reaches it, and Enter or Space then acts as a click; a screen
// reader finds a link named by its address. What a click opens is up to the window that
// holds it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Shows the address as a link; the label keeps its top-left corner and takes the size
    // of its text.
    void becomeLink(const QString &address);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#pragma once

#include <QObject>

class QWidget;

// Tells the clicks on a widget as a button takes them: a press and a release of the left
// button, both on the widget. A press that leaves the widget before its release is no
// click. The widget still gets every mouse event.
class ClickTracker : public QObject
{
    Q_OBJECT

public:
    // Watches the widget, which owns the tracker.
    explicit ClickTracker(QWidget *widget);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
};

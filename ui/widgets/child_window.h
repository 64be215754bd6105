#pragma once

#include <QAction>
#include <QList>
#include <QWidget>

// A window that lives inside the main frame. It never opens or closes windows itself:
// it asks the frame through signals of its own, which the frame connects when it makes
// the window, and the frame alone does it.
class ChildWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Runs once, after the frame has made the window and before it shows.
    virtual void load() {}

    // The items this window puts in the frame's menu bar while it is active; empty to
    // leave the frame's own menu showing.
    virtual QList<QAction *> menuActions() const { return {}; }

    // What a screen reader is told as the window opens or comes back to the front, beside
    // the control that takes the focus: what the window holds that no control says.
    virtual QString summary() const { return {}; }

    // Every child but a dialog-like box fills the frame.
    virtual bool opensMaximised() const { return true; }
};

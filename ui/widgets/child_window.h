#pragma once

#include <QAction>
#include <QList>
#include <QWidget>

// The windows the main frame holds.
enum class ChildKind { Welcome, Board, Directions, GeneralInformation, About };

// A window that lives inside the main frame. It never opens or closes windows itself:
// it asks the frame through signals, and the frame alone does it.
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

Q_SIGNALS:
    void openRequested(ChildKind kind);
    // Asks for this window to be closed (its own "Exit" or "OK").
    void closeRequested();
    void closeOtherRequested(ChildKind kind);
    // Something the window needed went wrong and the window left itself as it was; the
    // frame tells the user, and the run goes on.
    void failed(const QString &message);
};

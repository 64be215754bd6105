#pragma once

#include <QKeyEvent>
#include <QPushButton>

// A button that Enter presses while it holds the focus, as Space does, in any window. Qt
// does that only for a dialog's buttons, by making them "auto default", which also
// narrows how they are drawn. Its shortcut (its own, or the letter of its caption with
// Alt) presses it at once, where Qt would first show the press for a tenth of a second;
// the press shows afterwards for as long, and the focus stays where it is.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // How long a press by shortcut stays drawn after the button has acted.
    static constexpr int PressShownMs = 100;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void pressAtOnce();
};

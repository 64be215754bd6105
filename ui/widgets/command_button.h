#pragma once

#include <QKeyEvent>
#include <QPushButton>

// A button that Enter presses while it holds the focus, as Space does, in any window. Qt
// does that only for a dialog's buttons, by making them "auto default", which also
// narrows how they are drawn.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

#include "command_button.h"

#include <QShortcutEvent>
#include <QTimer>

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool CommandButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // An ambiguous shortcut only moves the focus between its holders, as Qt does.
        if (static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return QPushButton::event(event);
        pressAtOnce();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::pressAtOnce()
{
    if (!isEnabled())
        return;
    click();
    // The screen shows the press with what it did; a button closed by its own press is gone.
    setDown(true);
    QTimer::singleShot(PressShownMs, this, [this] { setDown(false); });
}

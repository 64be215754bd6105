/*
 * Makes the options directly under one parent act as a single group for Tab and the arrow keys.
 * The group is looked up afresh at each use, so no list can go stale. An arrow clicks the option
 * it reaches, and the toggle that follows moves the Tab stop there.
 */
#include "option_button.h"

#include <QKeyEvent>

OptionButton::OptionButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, &OptionButton::placeTabStop);
}

QList<OptionButton *> OptionButton::group() const
{
    // An option without a parent is a group of one, so the list is never empty and placeTabStop()
    // may take its first().
    if (!parentWidget())
        return {const_cast<OptionButton *>(this)};
    return parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
}

void OptionButton::placeTabStop()
{
    const QList<OptionButton *> options = group();
    OptionButton *stop = options.first();
    for (OptionButton *option : options) {
        if (option->isChecked())
            stop = option;
    }
    for (OptionButton *option : options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::showEvent(QShowEvent *event)
{
    // The group is whole once its window shows.
    placeTabStop();
    QRadioButton::showEvent(event);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step(-1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step(1);
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void OptionButton::step(int by)
{
    const QList<OptionButton *> options = group();
    const qsizetype count = options.size();
    const qsizetype here = options.indexOf(this);
    // Stops short of count, so the search never returns to this option; if no other can be chosen,
    // nothing changes.
    for (qsizetype i = 1; i < count; ++i) {
        // In C++ % keeps the sign, hence the added count: of 3 options, -1 from index 0 gives -1,
        // then (-1 + 3) % 3 = 2, the last.
        OptionButton *next = options[((here + by * i) % count + count) % count];
        if (next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(by < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            // As a click: the chosen option's handler runs.
            next->click();
            return;
        }
    }
}

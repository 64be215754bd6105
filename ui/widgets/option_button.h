#pragma once

#include <QRadioButton>

// An option button that reacts to a click anywhere in its rectangle, not only on its
// circle and text.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

/*
 * Makes labels, buttons and options at fixed places and sets the palette colours they are drawn
 * in. A parent passed in owns the new control, so callers need not delete what they get back. The
 * placing functions set the object name and geometry, and the two for buttons also see to the
 * guarded accessible face first.
 */
#include "controls.h"

#include "colours.h"
#include "command_button.h"
#include "modal_guard.h"
#include "option_button.h"

void paintBackground(QWidget *widget, QRgb colour)
{
    QPalette palette = widget->palette();
    // Buttons fill with the Button role, other widgets with Window.
    palette.setColor(widget->backgroundRole(), QColor(colour));
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unfilled, and the new colour would
    // not show.
    widget->setAutoFillBackground(true);
}

void paintText(QWidget *widget, QRgb colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText and buttons with ButtonText, so setting both serves either kind.
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::ButtonText, QColor(colour));
    widget->setPalette(palette);
}

QLabel *placeLabel(QWidget *parent, const LabelLayout &layout)
{
    auto *label = new QLabel(layout.text, parent);
    label->setObjectName(QLatin1String(layout.name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(layout.place);
    label->setFont(layout.font);
    label->setAlignment(layout.alignment);
    paintText(label, Colours::WindowText);
    return label;
}

QPushButton *placeButton(QWidget *parent, const char *name, const QString &text, QRect place, bool autoDefault)
{
    // Done before the button exists, so that the first accessible interface Qt makes for it is
    // already the guarded one.
    ModalGuard::install();
    auto *button = new CommandButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(autoDefault);
    return button;
}

OptionButton *placeOption(QWidget *parent, const char *name, const QString &text, QRect place)
{
    ModalGuard::install();
    auto *option = new OptionButton(text, parent);
    option->setObjectName(QLatin1String(name));
    option->setGeometry(place);
    return option;
}

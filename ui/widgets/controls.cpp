// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "controls.h"

#include "caption_label.h"
#include "colours.h"
#include "command_button.h"
#include "modal_guard.h"
#include "option_button.h"

#include <QStyle>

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

QLabel *placeLabel(QWidget *parent, PlaceTable places, const LabelLayout &layout)
{
    auto *label = placed(new CaptionLabel(layout.text, parent), places, layout.name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(layout.font);
    // Mirrored as the window is, whatever the text's own direction: a text of the start
    // side stands at the right right to left, an English name in an Arabic window too.
    label->setAlignment(QStyle::visualAlignment(label->layoutDirection(), layout.alignment)
                        | Qt::AlignAbsolute);
    paintText(label, Colours::WindowText);
    return label;
}

QPushButton *placeButton(QWidget *parent, PlaceTable places, const char *name, const QString &text,
                         bool autoDefault)
{
    ModalGuard::install();
    auto *button = placed(new CommandButton(text, parent), places, name);
    button->setAutoDefault(autoDefault);
    return button;
}

OptionButton *placeOption(QWidget *parent, PlaceTable places, const char *name, const QString &text)
{
    ModalGuard::install();
    return placed(new OptionButton(text, parent), places, name);
}

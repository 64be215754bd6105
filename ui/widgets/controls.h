// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "place_table.h"

#include <QAccessible>
#include <QLabel>

class OptionButton;
class QPushButton;

// A fixed label as the layout gives it: its text, font and alignment; its place is its row
// of the window's place table. Without a background of its own it shows its container's.
// Its lines may end in CR LF (see CaptionLabel).
struct LabelLayout
{
    const char *name;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

QLabel *placeLabel(QWidget *parent, PlaceTable places, const LabelLayout &layout);

// A button at its place, pressed by Enter or Space while it holds the focus. An "auto
// default" one is drawn as a dialog's button, with room for the default button's frame.
QPushButton *placeButton(QWidget *parent, PlaceTable places, const char *name, const QString &text,
                         bool autoDefault = false);
OptionButton *placeOption(QWidget *parent, PlaceTable places, const char *name, const QString &text);
// Any other control, named and put at its row of the table.
template<typename Control>
Control *placed(Control *control, PlaceTable places, const char *name)
{
    control->setObjectName(QLatin1String(name));
    Places::place(control, places);
    return control;
}

// Gives a widget an exact background colour of its own.
void paintBackground(QWidget *widget, QRgb colour);
// Sets the colour of a widget's text.
void paintText(QWidget *widget, QRgb colour);

// Installs a control's accessibility factory when the first such control is made. Qt keeps
// every factory installed and asks each in turn, so it is installed only once.
template<QAccessible::InterfaceFactory factory>
void installAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

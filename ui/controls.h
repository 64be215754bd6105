#pragma once

#include <QLabel>

class OptionButton;
class QPushButton;

// A fixed label as the layout gives it: its place, text, font and alignment. Without a
// background of its own it shows its container's.
struct LabelLayout {
    const char *name;
    QRect place;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

QLabel *placeLabel(QWidget *parent, const LabelLayout &layout);

// A button at its place. Only in a dialog does Enter press the button that has the focus.
QPushButton *placeButton(QWidget *parent, const char *name, const QString &text, QRect place, bool autoDefault = false);
OptionButton *placeOption(QWidget *parent, const char *name, const QString &text, QRect place);

// Gives a widget an exact background colour of its own.
void paintBackground(QWidget *widget, QRgb colour);
// Sets the colour of a widget's text.
void paintText(QWidget *widget, QRgb colour);

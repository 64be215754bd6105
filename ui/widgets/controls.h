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

// A button at its place, pressed by Enter or Space while it holds the focus. An "auto
// default" one is drawn as a dialog's button, with room for the default button's frame.
QPushButton *placeButton(QWidget *parent, const char *name, const QString &text, QRect place, bool autoDefault = false);
OptionButton *placeOption(QWidget *parent, const char *name, const QString &text, QRect place);

// Gives a widget an exact background colour of its own.
void paintBackground(QWidget *widget, QRgb colour);
// Sets the colour of a widget's text.
void paintText(QWidget *widget, QRgb colour);

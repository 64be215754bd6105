#pragma once

#include <QLabel>

// A fixed label as the layout gives it: its place, text, font and alignment. Without a
// background of its own it shows its container's.
struct LabelSpec {
    const char *name;
    QRect place;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

QLabel *placeLabel(QWidget *parent, const LabelSpec &spec);

// Gives a widget an exact background colour of its own.
void paintBackground(QWidget *widget, QRgb colour);
// Sets the colour of a widget's text.
void paintText(QWidget *widget, QRgb colour);

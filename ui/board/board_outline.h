// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QLine>
#include <QWidget>

#include <array>

// The octagon drawn round the board: eight lines over the form's labels and under its
// controls. Clicks pass through it. It places itself round its lines.
class BoardOutline : public QWidget
{
    Q_OBJECT

public:
    explicit BoardOutline(QWidget *parent);

    static const std::array<QLine, 8> &lines();
    // The box round the lines, in the board's pixels: the picture that the spaces are part
    // of, which a board laid out right to left moves as a whole and does not mirror.
    static QRect drawing();

protected:
    void paintEvent(QPaintEvent *event) override;
};

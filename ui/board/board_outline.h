// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QLine>
#include <QWidget>

#include <array>

// The octagon drawn round the board: eight lines over the form's labels and under its
// controls. Clicks pass through it.
class BoardOutline : public QWidget
{
    Q_OBJECT

public:
    explicit BoardOutline(QWidget *parent);

    static const std::array<QLine, 8> &lines();

protected:
    void paintEvent(QPaintEvent *event) override;
};

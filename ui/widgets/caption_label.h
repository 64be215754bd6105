// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QLabel>

// A label of plain text whose lines may end in CR LF, as the program's texts do. Its text
// keeps them; it draws them as LF alone. Qt draws a CR as a blank at the end of its line,
// and in a right-to-left line that blank pushes the line past the label's edge by its
// width, so the line's first letter is cut.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

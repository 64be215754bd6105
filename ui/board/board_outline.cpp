// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "board_outline.h"

#include "colours.h"
#include "twips.h"

#include <QPainter>

namespace {

QLine twipsLine(int x1, int y1, int x2, int y2)
{
    return {Twips::point(x1, y1), Twips::point(x2, y2)};
}

} // namespace

BoardOutline::BoardOutline(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Line1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Leaves the labels underneath visible between the lines.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    //: Screen reader name of the octagon drawn round the board; not shown
    setAccessibleName(tr("Board outline"));
}

// The points count from the widget's top-left corner, so the widget must start at the window's own
// corner for the octagon to surround the spaces. The array is built on the first call and then
// shared.
const std::array<QLine, 8> &BoardOutline::lines()
{
    static const std::array<QLine, 8> outline{
            twipsLine(3120, 3840, 5280, 1560), twipsLine(5280, 1560, 6840, 1560),
            twipsLine(8880, 3840, 6840, 1560), twipsLine(6840, 7320, 8880, 5040),
            twipsLine(3120, 5040, 3120, 3840), twipsLine(6840, 7320, 5160, 7320),
            twipsLine(8880, 5040, 8880, 3840), twipsLine(5160, 7320, 3120, 5040),
    };
    return outline;
}

void BoardOutline::paintEvent(QPaintEvent *)
{
    // The lines are not in order round the octagon and are drawn one by one, so the round caps,
    // not the join style, close the corners.
    QPainter painter(this);
    painter.setPen(QPen(QColor(Colours::WindowText), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLine &line : lines())
        painter.drawLine(line);
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "caption_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Draws the text itself only when it holds CR LF and QLabel would have drawn it plainly; otherwise
// QLabel paints it, so selection, indent, frame and buddy keep working.
void CaptionLabel::paintEvent(QPaintEvent *event)
{
    QString shown = text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // QLabel draws a plain text as below, unless it lets the text be selected or indents it.
    const bool drawnAsPlainText = textFormat() == Qt::PlainText
            && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
            && indent() <= 0 && frameWidth() == 0 && !buddy();
    // Replacing can only shorten the text, so equal sizes mean there was no CR LF: "a\r\nb" goes
    // from 4 characters to 3.
    if (shown.size() == text().size() || !drawnAsPlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int space = margin();
    const QRect room = contentsRect().adjusted(space, space, -space, -space);
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // The direction comes from the text, and visualAlignment swaps left and right for it unless
    // the alignment holds AlignAbsolute, as placeLabel's does.
    int flags = QStyle::visualAlignment(direction, alignment())
            | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, room, flags, option.palette, isEnabled(), shown,
                          foregroundRole());
}

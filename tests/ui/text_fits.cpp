// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "text_fits.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {

// A button's text as drawn: the "&" that marks the access letter takes no room.
QString drawn(QString text)
{
    // The character after the "&" is kept, so "E&xit" measures as "Exit" and a doubled "&&" as one
    // "&".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

// How far below the top of its line a one-line text stands on its baseline: the highest
// ascent of the faces that draw it, a script's face among them, not the first face's alone.
int baselineOf(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qRound(line.ascent());
}

// Why a text does not fit its control, or nothing when it does.
QString misfit(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    const QString name = control->objectName();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect needed = metrics.boundingRect(box, flags, label->text());
        // One line at the top: what must fit is its ink, not the line's full height.
        if (!label->wordWrap() && (label->alignment() & Qt::AlignTop))
            needed.setHeight(baselineOf(label->font(), label->text())
                             + metrics.tightBoundingRect(label->text()).bottom() + 1);
        if (needed.width() > box.width() || needed.height() > box.height())
            return QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                    .arg(name)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(box.width())
                    .arg(box.height());
        return {};
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(control)) {
        const int needed = metrics.horizontalAdvance(drawn(frame->title())) + 16;
        return needed > frame->width() ? QStringLiteral("%1's caption needs %2 of %3")
                                                 .arg(name)
                                                 .arg(needed)
                                                 .arg(frame->width())
                                       : QString();
    }
    if (auto *option = qobject_cast<const QRadioButton *>(control)) {
        // Only the part inside its frame shows.
        const int shown = std::min(option->width(), option->parentWidget()->width() - option->x());
        const int needed = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 4
                + metrics.horizontalAdvance(drawn(option->text()));
        return needed > shown ? QStringLiteral("%1 needs %2 of %3").arg(name).arg(needed).arg(shown)
                              : QString();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const int needed = metrics.horizontalAdvance(drawn(button->text())) + 8;
        return needed > button->width() || metrics.height() > button->height()
                ? QStringLiteral("%1 needs %2 of %3").arg(name).arg(needed).arg(button->width())
                : QString();
    }
    return {};
}

} // namespace

QStringList textMisfits(const QWidget *window)
{
    QStringList misfits;
    // The search is recursive, so controls nested in frames are measured too, hidden ones
    // included; the window itself is not.
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        if (const QString why = misfit(control); !why.isEmpty())
            misfits << why;
    }
    return misfits;
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "link_label.h"

#include "click_tracker.h"
#include "colours.h"
#include "controls.h"
#include "guarded_accessible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// A link named by its address, which a screen reader can follow.
class LinkLabelAccessible final : public GuardedAccessible
{
public:
    explicit LinkLabelAccessible(LinkLabel *link)
        : GuardedAccessible(link, QAccessible::Link)
    { }

    // Qt asks with the object's class name and then those of its base classes; null leaves the
    // answer to other factories, so only the name "LinkLabel" gets this interface.
    static QAccessibleInterface *make(const QString &className, QObject *object)
    {
        auto *link = qobject_cast<LinkLabel *>(object);
        return link && className == QLatin1String("LinkLabel") ? new LinkLabelAccessible(link)
                                                               : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins over the label's text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

private:
    // Sharing the press action's name lets GuardedAccessible::doAction route a press to act(),
    // after its modal check.
    QString ownAction() const override { return pressAction(); }
    void act() override { Q_EMIT static_cast<LinkLabel *>(widget())->clicked(); }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    installAccessibleFactoryOnce<&LinkLabelAccessible::make>();
    // The label owns the tracker, so both go together. Mouse, keyboard and screen reader all end
    // in the same clicked() signal.
    connect(new ClickTracker(this), &ClickTracker::clicked, this, &LinkLabel::clicked);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reached with Tab; a click opens the link but leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

// Turns the label into a link showing the address. The size is adjusted last, because it depends
// on both the text and the underlined font.
void LinkLabel::becomeLink(const QString &address)
{
    setText(address);
    paintText(this, Colours::PureBlue);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, so that one is ignored; with Ctrl, Alt
    // or Shift held the key goes on to QLabel.
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    // The text is painted first so that the focus mark lies over it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's dotted rectangle round the text, shown once the keyboard has been used.
    QPainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "modal_guard.h"

#include "command_button.h"
#include "controls.h"
#include "guarded_accessible.h"
#include "option_button.h"

#include <QApplication>

namespace {

// A button or option as Qt's own accessible face shows it, but pressed only when no modal
// box is open above its window.
class GuardedButtonAccessible final : public GuardedAccessible
{
public:
    // Taking a QAbstractButton here is what makes the static_cast in button() valid: no other kind
    // of widget can reach this class.
    GuardedButtonAccessible(QAbstractButton *button, QAccessible::Role role)
        : GuardedAccessible(button, role)
    { }

    // Qt asks with the object's own class name first, then with those of its base classes; a null
    // answer passes the question on.
    static QAccessibleInterface *make(const QString &className, QObject *object)
    {
        if (className == QLatin1String("CommandButton")) {
            if (auto *button = qobject_cast<CommandButton *>(object))
                return new GuardedButtonAccessible(button, QAccessible::Button);
        } else if (className == QLatin1String("OptionButton")) {
            if (auto *option = qobject_cast<OptionButton *>(object))
                return new GuardedButtonAccessible(option, QAccessible::RadioButton);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set explicitly on the widget wins; the caption stands in only when there is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The caption without its access letter's mark.
            QString caption = button()->text();
            // A doubled ampersand stands for a real one, so it is set aside before the single
            // marks go: "Save && E&xit" ends as "Save & Exit".
            caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            return caption;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        if (b->isCheckable())
            state.checkable = true;
        // A checked button that is also held down reports only that it is checked.
        if (b->isChecked())
            state.checked = true;
        else if (b->isDown())
            state.pressed = true;
        // The cast gives null for an option, which is no QPushButton, so an option is never marked
        // as the default.
        if (const auto *push = qobject_cast<const QPushButton *>(b); push && push->isDefault())
            state.defaultButton = true;
        return state;
    }

private:
    QString ownAction() const override
    {
        if (!widget()->isEnabled())
            return {};
        return role() == QAccessible::RadioButton ? toggleAction() : pressAction();
    }

    // click() runs the same path as a mouse click, signals included, and does nothing on a
    // disabled button.
    void act() override { button()->click(); }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

} // namespace

bool ModalGuard::blocks(const QWidget *widget)
{
    // Null when no modal window is open, and then nothing is blocked.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    const QWidget *window = widget->window();
    // A modal window leaves only itself and the windows it holds to the user.
    return window != modal && !modal->isAncestorOf(window);
}

void ModalGuard::install()
{
    installAccessibleFactoryOnce<&GuardedButtonAccessible::make>();
}

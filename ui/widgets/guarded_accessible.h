// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QAccessibleWidget>

// The accessible face of a control that a screen reader can work: its own action (a press,
// or a toggle) comes first among its actions, the one a screen reader calls the default,
// and is refused while a modal box is open above the control's window (ModalGuard).
class GuardedAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;

protected:
    // The name of the control's own action, or empty while it has none.
    virtual QString ownAction() const = 0;
    // Carries it out, as a click would.
    virtual void act() = 0;
};

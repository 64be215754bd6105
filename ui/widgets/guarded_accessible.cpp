// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "guarded_accessible.h"

#include "modal_guard.h"

QStringList GuardedAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (const QString own = ownAction(); !own.isEmpty())
        names.prepend(own);
    return names;
}

void GuardedAccessible::doAction(const QString &name)
{
    if (ModalGuard::blocks(widget()))
        return;
    const QString own = ownAction();
    // A press works an option too, as a click on it does.
    if (!own.isEmpty() && (name == own || name == pressAction()))
        act();
    else
        QAccessibleWidget::doAction(name);
}

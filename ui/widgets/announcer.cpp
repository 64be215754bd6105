// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "announcer.h"

#include "controls.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *makeNotification(const QString &className, QObject *object)
{
    auto *announcer = qobject_cast<Announcer *>(object);
    if (!announcer || className != QLatin1String("Announcer"))
        return nullptr;
    return new QAccessibleWidget(announcer, QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactoryOnce<&makeNotification>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    //: Screen reader name of the board's announcements before the first one; not shown
    setAccessibleName(tr("Announcements"));
    hide();
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    // A notification is spoken as it appears.
    hide();
    show();
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "child_sub_window.h"

#include <QCloseEvent>

ChildSubWindow::ChildSubWindow(QWidget *child)
{
    // No buttons, no system menu: nothing the user could close or minimise it with, and
    // nothing moves into the frame's menu bar when it is maximised.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSystemMenu(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(child);
}

void ChildSubWindow::closeForGood()
{
    m_closing = true;
    close();
}

void ChildSubWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

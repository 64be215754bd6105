// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QMdiSubWindow>

// The frame's holder for a child window. The children have no control box, so the user
// cannot close one; only the frame can, when the child asks through its own menu.
class ChildSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit ChildSubWindow(QWidget *child);

    // Closes and destroys the window; the only close that is not ignored.
    void closeForGood();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closing = false;
};

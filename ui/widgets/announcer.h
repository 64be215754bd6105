// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QWidget>

// Tells a screen reader of a change at once, wherever the focus is: "red stone" after a
// placement, "Player: GREEN" after a turn. It shows as a notification that appears with
// the text, takes no room and draws nothing. Screen readers speak a name that changes
// only on the control that holds the focus (and Qt 6.4 hands them the object rather than
// the new name), so a change elsewhere needs this.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "child_window.h"
#include "place_table.h"

class QLabel;

// The directions: how the game is played.
class DirectionsScreen : public ChildWindow
{
    Q_OBJECT

public:
    // Where its controls stand.
    static constexpr ControlPlace ControlPlaces[] = {
            {"Label10", 3960, 480, 2895, 615},
            {"Label1", 2040, 1440, 8415, 4575},
    };

    explicit DirectionsScreen(QWidget *parent = nullptr);

    void load() override;
    QList<QAction *> menuActions() const override { return {m_exitAction}; }
    // The directions themselves, read as the screen opens: nothing on it takes the focus.
    QString summary() const override;

Q_SIGNALS:
    // Its own "Exit".
    void exitRequested();

private:
    QLabel *m_directionsText;
    QAction *m_exitAction;
};

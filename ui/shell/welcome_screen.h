// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "child_window.h"
#include "place_table.h"

class QLabel;

// The welcome screen: the game's title, its version and its maker, filling the frame
// behind every other window.
class WelcomeScreen : public ChildWindow
{
    Q_OBJECT

public:
    // Where its controls stand.
    static constexpr ControlPlace ControlPlaces[] = {
            {"Label3", 2520, 1560, 6495, 1215},
            {"Label5", 3720, 4320, 4455, 495},
            {"Label4", 3840, 5400, 5175, 495},
            {"Label1", 4320, 6720, 3735, 495},
    };

    explicit WelcomeScreen(QWidget *parent = nullptr);

    void load() override;

private:
    QLabel *m_versionLabel;
};

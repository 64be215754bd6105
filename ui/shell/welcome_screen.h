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
    static PlaceTable places();

    explicit WelcomeScreen(QWidget *parent = nullptr);

    void load() override;

private:
    QLabel *m_versionLabel;
};

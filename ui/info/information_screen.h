// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "child_window.h"
#include "place_table.h"

class LinkLabel;
class LinkOpener;

// General information: the program is free, where more of the maker's software is (a
// link), who made it and how to reach them.
class InformationScreen : public ChildWindow
{
    Q_OBJECT

public:
    // Where its controls stand.
    static constexpr ControlPlace ControlPlaces[] = {
            {"Label1", 720, 360, 7455, 255},
            {"Label3", 720, 1200, 4215, 375},
            {"lblLink", 4920, 1200, 4575, 375, ControlPlace::OwnSize},
            {"Label4", 720, 1800, 8055, 375},
            {"Label5", 720, 2400, 5415, 255},
            {"Label6", 3360, 3480, 4215, 255},
            {"Label7", 3360, 3840, 3015, 495},
            {"Label8", 3360, 4200, 1575, 375},
            {"Label9", 3360, 4560, 1935, 375},
    };

    explicit InformationScreen(LinkOpener &links, QWidget *parent = nullptr);

    void load() override;
    QList<QAction *> menuActions() const override { return {m_exitAction}; }

Q_SIGNALS:
    // Its own "Exit".
    void exitRequested();

private:
    LinkOpener &m_links;
    LinkLabel *m_link;
    QAction *m_exitAction;
};

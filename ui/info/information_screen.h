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
    static PlaceTable places();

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

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "information_screen.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "link_label.h"
#include "link_opener.h"
#include "maker.h"
#include "twips.h"

namespace { } // namespace

InformationScreen::InformationScreen(LinkOpener &links, QWidget *parent)
    : ChildWindow(parent)
    , m_links(links)
    , m_link(new LinkLabel(this))
    //: Menu item of the information window: closes it; the menu bar gives it room
    , m_exitAction(new QAction(tr("Exit"), this))
{
    setObjectName(QStringLiteral("frmhelp"));
    //: Title of the general information window; no fixed width
    setWindowTitle(tr("Help 1 -- General Information"));
    paintBackground(this, Colours::White);
    setFont(Fonts::msSansSerif(12, Fonts::Bold));

    const QFont contact = Fonts::msSansSerif(12, Fonts::Bold | Fonts::Italic | Fonts::Names);
    placeLabel(this, ControlPlaces,
               {"Label1", //: Label, 497 x 17 px, 16 px bold, one line
                tr("1. This is   FREEWARE and may  be distributed without charge"), font()});
    //: Label, 281 x 25 px, 16 px bold, one line: the maker's web address follows below
    placeLabel(this, ControlPlaces, {"Label3", tr("2. Other software is available at:  "), font()});
    //: Label, 537 x 25 px, 16 px bold, one line: %1 the maker's name
    placeLabel(this, ControlPlaces,
               {"Label4", tr("3. This program was designed by %1").arg(Maker::Name), font()});
    //: Label, 361 x 17 px, 16 px bold, one line: the maker's address follows below
    placeLabel(this, ControlPlaces, {"Label5", tr("4. Direct all questions to:"), font()});
    placeLabel(this, ControlPlaces, {"Label6", Maker::Name, contact});
    placeLabel(this, ControlPlaces, {"Label7", Maker::Street, contact});
    placeLabel(this, ControlPlaces, {"Label8", Maker::CityLine, contact});
    placeLabel(this, ControlPlaces, {"Label9", Maker::Telephone, contact});

    placed(m_link, ControlPlaces, "lblLink");
    connect(m_link, &LinkLabel::clicked, this, [this] { m_links.openLink(m_link->text()); });

    m_exitAction->setObjectName(QStringLiteral("mnuExit"));
    connect(m_exitAction, &QAction::triggered, this, &InformationScreen::exitRequested);
}

void InformationScreen::load()
{
    m_link->becomeLink(Maker::softwarePage());
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "welcome_screen.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "maker.h"
#include "twips.h"

namespace { } // namespace

WelcomeScreen::WelcomeScreen(QWidget *parent)
    : ChildWindow(parent)
{
    setObjectName(QStringLiteral("FreeWelcome"));
    //: Title of the welcome window; no fixed width
    setWindowTitle(tr("Welcome"));
    paintBackground(this, Colours::WelcomeBackground);
    setFont(Fonts::timesNewRoman(20.25, Fonts::Bold));
    setFocusPolicy(Qt::NoFocus);

    const int boldItalic = Fonts::Bold | Fonts::Italic;
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    //: Name of the game on the welcome window: label, 433 x 81 px, 64 px bold italic serif
    placeLabel(this, ControlPlaces,
               {"Label3", tr("Zandrel"), Fonts::timesNewRoman(48, boldItalic), centred});
    m_versionLabel
            = placeLabel(this, ControlPlaces,
                         {"Label5", QString(), Fonts::timesNewRoman(22.5, boldItalic), centred});
    placeLabel(this, ControlPlaces,
               {"Label4", Maker::Copyright, Fonts::timesNewRoman(14.25, boldItalic)});
    //: Label of the welcome window, 249 x 33 px, 19 px bold italic serif: %1 the maker's name
    placeLabel(this, ControlPlaces,
               {"Label1", tr("%1 Software").arg(Maker::Name),
                Fonts::timesNewRoman(14.25, boldItalic)});
}

void WelcomeScreen::load()
{
    m_versionLabel->setText(versionText());
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "directions_screen.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "twips.h"

DirectionsScreen::DirectionsScreen(QWidget *parent)
    : ChildWindow(parent)
    //: Menu item of the directions window: closes it; the menu bar gives it room
    , m_exitAction(new QAction(tr("Exit"), this))
{
    setObjectName(QStringLiteral("frmHelp1"));
    //: Title of the directions window; no fixed width
    setWindowTitle(tr("Help - Directions"));
    paintBackground(this, Colours::White);
    setFont(Fonts::msSansSerif(12, Fonts::Bold));

    //: Heading label of the directions, 193 x 41 px, 18 px bold, one line
    placeLabel(this, ControlPlaces,
               {"Label10", tr("Game Directions"), Fonts::msSansSerif(13.5, Fonts::Bold)});
    m_directionsText = placeLabel(this, ControlPlaces, {"Label1", QString(), font()});
    m_directionsText->setWordWrap(true);

    m_exitAction->setObjectName(QStringLiteral("mnuExit"));
    connect(m_exitAction, &QAction::triggered, this, &DirectionsScreen::exitRequested);
}

void DirectionsScreen::load()
{
    const QString crlf = QStringLiteral("\r\n");
    //: First paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it
    QString text = tr("Zandrel is an ancient game which may be played by two to four players.");
    //: Second paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it
    text = text + crlf + crlf
            + tr("The object of the game is to place three of your colored stones in a straight "
                 "line and at the same time, prevent opponents from achieving this object.");
    //: Third paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it
    text = text + crlf + crlf
            + tr("Each player picks a random stone, then clicks on a board space where the stone "
                 "is to be placed.")
            + crlf + crlf + QString();
    //: Last paragraph of the directions: label of 561 x 305 px, 16 px bold, wraps; the four paragraphs share it
    text = text + crlf + crlf + tr("A score pad is available to keep track of each player's wins.");
    m_directionsText->setText(text);
}

QString DirectionsScreen::summary() const
{
    return m_directionsText->text().simplified();
}

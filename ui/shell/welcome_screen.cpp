#include "welcome_screen.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "maker.h"
#include "twips.h"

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
    placeLabel(this, {"Label3", Twips::rect(2520, 1560, 6495, 1215), tr("Zandrel"),
                      Fonts::timesNewRoman(48, boldItalic), centred});
    m_versionLabel = placeLabel(this, {"Label5", Twips::rect(3720, 4320, 4455, 495), QString(),
                               Fonts::timesNewRoman(22.5, boldItalic), centred});
    placeLabel(this, {"Label4", Twips::rect(3840, 5400, 5175, 495), Maker::Copyright,
                      Fonts::timesNewRoman(14.25, boldItalic)});
    //: Label of the welcome window, 249 x 33 px, 19 px bold italic serif: %1 the maker's name
    placeLabel(this, {"Label1", Twips::rect(4320, 6720, 3735, 495), tr("%1 Software").arg(Maker::Name),
                      Fonts::timesNewRoman(14.25, boldItalic)});
}

void WelcomeScreen::load()
{
    m_versionLabel->setText(versionText());
}

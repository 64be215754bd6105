#include "frmabout.h"

#include "app_title.h"
#include "colours.h"
#include "controls.h"
#include "link_label.h"
#include "maker.h"
#include "picture_box.h"
#include "system_info.h"
#include "twips.h"
#include "version_text.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A horizontal line from x1 to x2 (twips) along y, the given number of pixels thick,
// drawn downwards from y.
QWidget *placeLine(QWidget *parent, const char *name, int x1, int x2, int y, int thickness, QRgb colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    const int left = Twips::toPixels(x1);
    line->setGeometry(left, Twips::toPixels(y), Twips::toPixels(x2) - left, thickness);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAccessibleName(frmAbout::tr("Separator"));
    paintBackground(line, colour);
    return line;
}

} // namespace

frmAbout::frmAbout(ProgramHooks hooks, const InfoServices &services, QWidget *parent)
    : ChildWindow(parent)
    , m_hooks(std::move(hooks))
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    paintBackground(this, palette().color(QPalette::Button).rgb());
    setFixedSize(sizeHint());
    buildControls();
    QWidget::setTabOrder(cmdOK, cmdSysInfo);
    // The link comes after the box's own controls.
    QWidget::setTabOrder(cmdSysInfo, lblLink);
}

QSize frmAbout::sizeHint() const
{
    return Twips::size(5865, 4125);
}

// Controls are made from the bottom of the stacking order up.
void frmAbout::buildControls()
{
    lblDisclaimer = placeLabel(this, {"lblDisclaimer", Twips::rect(255, 2880, 3870, 825), QString(), font()});
    lblDisclaimer->setWordWrap(true);
    paintText(lblDisclaimer, Colours::Black);
    lblVersion = placeLabel(this, {"lblVersion", Twips::rect(1650, 780, 4095, 225), QString(), font()});

    // An etched separator: a grey pixel row over the top of a white two-pixel one.
    placeLine(this, "Line1(0)", 240, 5657, 2760, 2, Colours::White);
    placeLine(this, "Line1(1)", 225, 5657, 2760, 1, Colours::EtchShadow);

    lblTitle = placeLabel(this, {"lblTitle", Twips::rect(1650, 240, 3135, 480), QString(), font()});
    paintText(lblTitle, Colours::Black);
    lblDescription = placeLabel(this, {"lblDescription", Twips::rect(1650, 1125, 2895, 1050), QString(), font()});
    lblDescription->setWordWrap(true);
    paintText(lblDescription, Colours::Black);

    lblLink = new LinkLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(Twips::rect(1560, 2400, 3135, 255));
    connect(lblLink, &LinkLabel::clicked, this, [this] { m_services.links.OpenLink(lblLink->text()); });

    //: Button of the About box, 97 x 23 px, 11 px: starts the system information tool; & marks the access letter (the text may use 89 px)
    cmdSysInfo = placeButton(this, "cmdSysInfo", tr("&System Info..."), Twips::rect(4260, 3315, 1452, 345), true);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(m_services, m_hooks); });
    //: Button of the About box, 98 x 23 px, 11 px: closes the box
    cmdOK = placeButton(this, "cmdOK", tr("OK"), Twips::rect(4245, 2880, 1467, 345), true);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    picIcon = new PictureBox(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(tr("%1 logo").arg(Maker::Name));
    picIcon->setFocusPolicy(Qt::NoFocus);
    picIcon->setBackground(Colours::LogoBackground);
    picIcon->setPicture(QImage(QStringLiteral(":/info/logo.bmp")));
    // The box takes the picture's size inside its border.
    const int border = 2 * PictureBox::BorderWidth;
    picIcon->setGeometry(QRect(Twips::point(120, 240), picIcon->picture().size() + QSize(border, border)));
}

void frmAbout::load()
{
    emit closeOtherRequested(ChildKind::Welcome);
    lblVersion->setText(VersionText());
    lblTitle->setText(ApplicationTitle);
    //: Title of the About box, %1 the program name; no fixed width
    setWindowTitle(tr("About %1").arg(ApplicationTitle));
    const QString crlf = QStringLiteral("\r\n");
    lblDescription->setText(Maker::Copyright + crlf + crlf + Maker::Company.toUpper() + crlf + Maker::Street + crlf
                            + Maker::CityLine);
    //: Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name
    lblDisclaimer->setText(tr("%1 is freeware: you may copy it and give it to others free of charge, "
                              "but you may not sell it.")
                               .arg(ApplicationTitle));
    lblLink->becomeLink(Maker::homePage());
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Set here, not earlier: moving the box into its frame window forgets the focus.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        cmdOK->setFocus();
    }
    ChildWindow::showEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // A focused button takes Enter itself, so what arrives here belongs to "OK".
        cmdOK->click();
        return;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

void frmAbout::cmdOK_Click()
{
    emit closeRequested();
    emit openRequested(ChildKind::Welcome);
}

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "about_box.h"

#include "colours.h"
#include "controls.h"
#include "link_label.h"
#include "maker.h"
#include "picture_box.h"
#include "twips.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

QWidget *placeLine(QWidget *parent, const char *name, QRgb colour)
{
    auto *line = placed(new QWidget(parent), AboutBox::ControlPlaces, name);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    //: Screen reader name of a line across the About box; not shown
    line->setAccessibleName(AboutBox::tr("Separator"));
    paintBackground(line, colour);
    return line;
}

} // namespace

AboutBox::AboutBox(ProgramHooks hooks, const InfoServices &services, QWidget *parent)
    : ChildWindow(parent)
    , m_hooks(std::move(hooks))
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    paintBackground(this, palette().color(QPalette::Button).rgb());
    setFixedSize(sizeHint());
    buildControls();
    QWidget::setTabOrder(m_okButton, m_systemInfoButton);
    // The link comes after the box's own controls.
    QWidget::setTabOrder(m_systemInfoButton, m_link);
}

QSize AboutBox::sizeHint() const
{
    return Twips::size(5865, 4125);
}

// Controls are made from the bottom of the stacking order up.
void AboutBox::buildControls()
{
    m_disclaimerLabel = placeLabel(this, ControlPlaces, {"lblDisclaimer", QString(), font()});
    m_disclaimerLabel->setWordWrap(true);
    paintText(m_disclaimerLabel, Colours::Black);
    m_versionLabel = placeLabel(this, ControlPlaces, {"lblVersion", QString(), font()});

    // An etched separator: a grey pixel row over the top of a white two-pixel one.
    placeLine(this, "Line1(0)", Colours::White);
    placeLine(this, "Line1(1)", Colours::EtchShadow);

    m_titleLabel = placeLabel(this, ControlPlaces, {"lblTitle", QString(), font()});
    paintText(m_titleLabel, Colours::Black);
    m_descriptionLabel = placeLabel(this, ControlPlaces, {"lblDescription", QString(), font()});
    m_descriptionLabel->setWordWrap(true);
    paintText(m_descriptionLabel, Colours::Black);

    m_link = placed(new LinkLabel(this), ControlPlaces, "lblLink");
    connect(m_link, &LinkLabel::clicked, this,
            [this] { m_services.links.openLink(m_link->text()); });

    //: Button of the About box, 97 x 23 px, 11 px: starts the system information tool; & marks the access letter (the text may use 89 px)
    m_systemInfoButton
            = placeButton(this, ControlPlaces, "cmdSysInfo", tr("&System Info..."), true);
    //: Screen reader description of the "System Info" button; not shown. Alt and the button's access letter (the one after & in its caption)
    m_systemInfoButton->setAccessibleDescription(tr("Shortcut: Alt+S"));
    connect(m_systemInfoButton, &QPushButton::clicked, this, &AboutBox::startSystemInfo);
    //: Button of the About box, 98 x 23 px, 11 px: closes the box
    m_okButton = placeButton(this, ControlPlaces, "cmdOK", tr("OK"), true);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AboutBox::okClicked);

    m_logo = new PictureBox(this);
    //: Screen reader name of the maker's logo in the About box; not shown. %1 the maker's name
    m_logo->setAccessibleName(tr("%1 logo").arg(Maker::Name));
    m_logo->setFocusPolicy(Qt::NoFocus);
    m_logo->setBackground(Colours::LogoBackground);
    m_logo->setPicture(QImage(QStringLiteral(":/info/logo.bmp")));
    // The box takes the picture's size inside its border.
    const int border = 2 * PictureBox::BorderWidth;
    m_logo->resize(m_logo->picture().size() + QSize(border, border));
    placed(m_logo, ControlPlaces, "picIcon");
}

void AboutBox::load()
{
    Q_EMIT welcomeScreenCloseRequested();
    m_versionLabel->setText(versionText());
    m_titleLabel->setText(ApplicationTitle);
    //: Title of the About box, %1 the program name; no fixed width
    setWindowTitle(tr("About %1").arg(ApplicationTitle));
    const QString crlf = QStringLiteral("\r\n");
    m_descriptionLabel->setText(Maker::Copyright + crlf + crlf + Maker::Company.toUpper() + crlf
                                + Maker::Street + crlf + Maker::CityLine);
    //: Label of the About box, 258 x 55 px, 11 px, wraps: %1 the program name
    m_disclaimerLabel->setText(
            tr("%1 is freeware: you may copy it and give it to others free of charge, "
               "but you may not sell it.")
                    .arg(ApplicationTitle));
    m_link->becomeLink(Maker::homePage());
}

void AboutBox::showEvent(QShowEvent *event)
{
    // Set here, not earlier: moving the box into its frame window forgets the focus.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        m_okButton->setFocus();
    }
    ChildWindow::showEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // A focused button takes Enter itself, so what arrives here belongs to "OK".
        m_okButton->click();
        return;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

void AboutBox::startSystemInfo()
{
    const QString tool = m_services.systemInfo.find();
    if (tool.isEmpty() || !m_services.processes.start(tool))
        //: Message box text, wraps, no fixed width
        m_hooks.showMessage(tr("System Information Is Unavailable At This Time"));
}

void AboutBox::okClicked()
{
    Q_EMIT exitRequested();
    Q_EMIT welcomeScreenRequested();
}

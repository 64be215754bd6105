// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "agreement_window.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "option_button.h"
#include "twips.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

namespace {

// A text box whose paragraphs read from the side its window starts from and stand against
// that side. Qt gives a plain text box's paragraphs the direction of their own text and
// stands them at the left, whatever the box's direction: the box sets both on its
// document when it is made (right to left from the start in a language written so) and
// whenever its direction changes.
class AgreementTextBox final : public QPlainTextEdit
{
public:
    explicit AgreementTextBox(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        followDirection();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            followDirection();
        QPlainTextEdit::changeEvent(event);
    }

private:
    void followDirection()
    {
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(layoutDirection());
        option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
        document()->setDefaultTextOption(option);
    }
};

} // namespace

AgreementWindow::AgreementWindow(QWidget *parent)
    // A window of its own with a title, a sizable border and a close box, but no minimise
    // or maximise button.
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAgree"));
    //: Title of the licence window; no fixed width
    setWindowTitle(tr("License"));
    resize(Twips::size(9420, 8490));
    buildLabels();
    buildTextBox();
    buildAnswer();
    m_agreementText->setFocus();
    WindowPlacement::centreOnScreen(this);
}

void AgreementWindow::buildLabels()
{
    //: Heading label of the licence window, 257 x 33 px, 16 px bold, one line
    m_titleLabel = placeLabel(
            this, ControlPlaces,
            {"Label1", tr("Software License Agreement"), Fonts::msSansSerif(12, Fonts::Bold)});
    // The band starts left of the window's edge and runs past its right edge; the blanks
    // bring its words into view.
    m_noticeBand = placeLabel(
            this, ControlPlaces,
            {"Label2",
             //: Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks
             QString(40, u' ') + tr("You must read the License Agreement in order to continue."),
             Fonts::msSansSerif(9.75, Fonts::Bold)});
    paintBackground(m_noticeBand, Colours::CaptionText);
}

void AgreementWindow::buildTextBox()
{
    m_agreementText = placed(new AgreementTextBox(this), ControlPlaces, "Text1");
    //: Screen reader name of the licence text box; not shown
    m_agreementText->setAccessibleName(tr("License Agreement"));
    m_agreementText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_agreementText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_agreementText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the text box for the next control; Enter starts a new line in it.
    m_agreementText->setTabChangesFocus(true);
    QPalette textPalette = m_agreementText->palette();
    textPalette.setColor(QPalette::Base, QColor(Colours::White));
    m_agreementText->setPalette(textPalette);
}

// The options and buttons, after the text box in the tab order.
void AgreementWindow::buildAnswer()
{
    //: Option, 177 x 17 px, 11 px: the text may use 164 px
    m_acceptOption
            = placeOption(this, ControlPlaces, "Option1", tr("I accept terms of the  License."));
    //: Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation
    m_declineOption = placeOption(this, ControlPlaces, "Option2",
                                  tr("I do not accept terms of the  License."));
    // No default button: Enter belongs to the text box.
    //: Button, 121 x 41 px, 11 px: goes on with the answer chosen
    m_nextButton = placeButton(this, ControlPlaces, "Command1", tr("Next >"));
    //: Button, 105 x 41 px, 11 px: ends the program without an answer
    m_cancelButton = placeButton(this, ControlPlaces, "Command2", tr("Cancel"));

    setTabOrder(m_agreementText, m_acceptOption);
    setTabOrder(m_acceptOption, m_declineOption);
    setTabOrder(m_declineOption, m_nextButton);
    setTabOrder(m_nextButton, m_cancelButton);

    connect(m_nextButton, &QPushButton::clicked, this, [this] {
        if (m_acceptOption->isChecked())
            Q_EMIT accepted();
        else
            Q_EMIT endRequested();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &AgreementWindow::endRequested);
}

void AgreementWindow::load(const QString &agreement)
{
    m_agreementText->setPlainText(agreement);
}

void AgreementWindow::closeEvent(QCloseEvent *event)
{
    // The close box leaves no window open, so the run ends.
    event->accept();
    Q_EMIT endRequested();
}

#include "frmagree.h"

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "option_button.h"
#include "twips.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

frmAgree::frmAgree(QWidget *parent)
    // A window of its own with a title, a sizable border and a close box, but no minimise
    // or maximise button.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAgree"));
    //: Title of the licence window; no fixed width
    setWindowTitle(tr("License"));
    resize(Twips::size(9420, 8490));

    //: Heading label of the licence window, 257 x 33 px, 16 px bold, one line
    Label1 = placeLabel(this, {"Label1", Twips::rect(2400, 240, 3855, 495), tr("Software License Agreement"),
                               Fonts::msSansSerif(12, Fonts::Bold)});
    // The band starts left of the window's edge and runs past its right edge; the blanks
    // bring its words into view.
    Label2 = placeLabel(this, {"Label2", Twips::rect(-1200, 720, 11895, 375),
                               //: Band across the licence window, 13 px bold, one line: 548 px of it show after the blanks
                               QString(40, u' ') + tr("You must read the License Agreement in order to continue."),
                               Fonts::msSansSerif(9.75, Fonts::Bold)});
    paintBackground(Label2, Colours::CaptionText);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    //: Screen reader name of the licence text box; not shown
    Text1->setAccessibleName(tr("License Agreement"));
    Text1->setGeometry(Twips::rect(1320, 1440, 7095, 4695));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the text box for the next control; Enter starts a new line in it.
    Text1->setTabChangesFocus(true);
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, QColor(Colours::White));
    Text1->setPalette(textPalette);

    //: Option, 177 x 17 px, 11 px: the text may use 164 px
    Option1 = placeOption(this, "Option1", tr("I accept terms of the  License."), Twips::rect(3480, 6360, 2655, 255));
    //: Option, 217 x 17 px, 11 px: the text may use 204 px; a refusal: start with its negation
    Option2 = placeOption(this, "Option2", tr("I do not accept terms of the  License."),
                         Twips::rect(3480, 6720, 3255, 255));
    // No default button: Enter belongs to the text box.
    //: Button, 121 x 41 px, 11 px: goes on with the answer chosen
    Command1 = placeButton(this, "Command1", tr("Next >"), Twips::rect(2640, 7200, 1815, 615));
    //: Button, 105 x 41 px, 11 px: ends the program without an answer
    Command2 = placeButton(this, "Command2", tr("Cancel"), Twips::rect(4920, 7200, 1575, 615));

    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] {
        if (Option1->isChecked())
            emit accepted();
        else
            emit endRequested();
    });
    connect(Command2, &QPushButton::clicked, this, &frmAgree::endRequested);

    WindowPlacement::centreOnScreen(this);
}

void frmAgree::load(const QString &agreement)
{
    Text1->setPlainText(agreement);
}

void frmAgree::closeEvent(QCloseEvent *event)
{
    // The close box leaves no window open, so the run ends.
    event->accept();
    emit endRequested();
}

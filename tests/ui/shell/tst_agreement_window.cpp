// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "agreement_window.h"
#include "appearance.h"
#include "colours.h"
#include "places.h"
#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// The agreement screen as it looks and as the keyboard finds it.
class TestAgreementWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    // Qt Test calls init() and cleanup() around every test and every data row, so each starts with
    // a new window that has not been loaded or shown.
    void init();
    void cleanup()
    {
        // The window has no parent, so it is deleted here. That holds too for the one
        // paragraphsStandAtTheirStartSide() puts in its place.
        delete m_screen;
        // The layout direction belongs to the whole application. Without this, a right-to-left row
        // would turn the windows of the tests after it.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void isATopLevelSizableWindowWithOnlyACloseBox();
    void opensCentredOnTheScreen();
    void bandRunsPastBothEdgesInTheCaptionTextColour();
    void textBoxIsAWhiteEditableMultiLineBox();
    void agreementTextKeepsItsLines();
    void paragraphsStandAtTheirStartSide_data();
    void paragraphsStandAtTheirStartSide();
    void opensWithNeitherOptionChosenAndFocusInTheText();
    void tabVisitsTheControlsInOrder();
    void enterStartsANewLineAndEscapeDoesNothing();

private:
    // Looks a control up by type and object name. A missing one stops a debug build at the
    // assertion; elsewhere the caller gets null.
    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = m_screen->findChild<T *>(name);
        Q_ASSERT(found);
        return found;
    }
    // Needed before anything that depends on focus, keys, visibility or laid-out text.
    void showAndActivate();

    AgreementWindow *m_screen = nullptr;
};

void TestAgreementWindow::init()
{
    m_screen = new AgreementWindow;
}

void TestAgreementWindow::showAndActivate()
{
    m_screen->show();
    m_screen->activateWindow();
    // On failure this leaves only the helper: the test is marked as failed, but its remaining
    // lines still run.
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
}

// Whether each text fits its box is tst_texts' table.
void TestAgreementWindow::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // In points, as a layout gives font sizes. The test turns them into pixels.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    // The band's caption begins with forty spaces, which are part of its text.
    const QString forty(40, u' ');
    QTest::newRow("Label1") << QStringLiteral("Label1") << "Software License Agreement" << 12.0
                            << true;
    QTest::newRow("Label2") << QStringLiteral("Label2")
                            << forty + "You must read the License Agreement in order to continue."
                            << 9.75 << true;
    // Empty, because the agreement comes in through load(), which this test does not call.
    QTest::newRow("Text1") << QStringLiteral("Text1") << "" << 8.25 << false;
    QTest::newRow("Option1") << QStringLiteral("Option1") << "I accept terms of the  License."
                             << 8.25 << false;
    QTest::newRow("Option2") << QStringLiteral("Option2")
                             << "I do not accept terms of the  License." << 8.25 << false;
    QTest::newRow("Command1") << QStringLiteral("Command1") << "Next >" << 8.25 << false;
    QTest::newRow("Command2") << QStringLiteral("Command2") << "Cancel" << 8.25 << false;
}

void TestAgreementWindow::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);

    verifyPlace(m_screen, AgreementWindow::ControlPlaces);
    // The fetched variable has the same name as the member template and hides it, hence this->.
    QWidget *widget = this->control(control);
    QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
    // At 96 dots to the inch, 8.25 points make 11 pixels, 9.75 make 13 and 12 make 16.
    QCOMPARE(widget->font().pixelSize(), qRound(points * 96 / 72));
    QCOMPARE(widget->font().bold(), bold);

    QString shown;
    // Radio and push buttons are both QAbstractButtons, so two casts cover every row but the text
    // box, which is left for the last branch.
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else
        shown = qobject_cast<QPlainTextEdit *>(widget)->toPlainText();
    QCOMPARE(shown, text);
}

void TestAgreementWindow::isATopLevelSizableWindowWithOnlyACloseBox()
{
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("License"));
    QVERIFY(m_screen->isWindow());
    QVERIFY(!m_screen->parentWidget());
    // A plain window, not a tool or dialog window: it gets its own task-bar entry.
    QCOMPARE(m_screen->windowType(), Qt::Window);
    const Qt::WindowFlags flags = m_screen->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // With this hint Qt adds no title bar buttons of its own accord, so the window shows just
    // those whose flags are set.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // Checked both through the twips conversion and in plain pixels: 9420 / 15 = 628 and 8490 / 15
    // = 566, so a change in the conversion shows up as well.
    QCOMPARE(m_screen->size(), Twips::size(9420, 8490));
    QCOMPARE(m_screen->size(), QSize(628, 566));
    // Different limits leave the window free to be resized.
    QVERIFY(m_screen->minimumSize() != m_screen->maximumSize());
}

void TestAgreementWindow::opensCentredOnTheScreen()
{
    showAndActivate();
    // The available area leaves out what the desktop keeps for itself, such as a task bar.
    const QPoint centre = m_screen->screen()->availableGeometry().center();
    // Measured with the window's frame, which is known only once it has been shown.
    const QPoint off = m_screen->frameGeometry().center() - centre;
    // QRect::center() rounds to a whole pixel, so an even width or height can put the two centres
    // one pixel apart.
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 off").arg(off.x()).arg(off.y())));
}

void TestAgreementWindow::bandRunsPastBothEdgesInTheCaptionTextColour()
{
    auto *band = control<QLabel>(QStringLiteral("Label2"));
    // The letters have the window text colour. The caption text colour is the one that fills the
    // band behind them.
    QCOMPARE(band->palette().color(QPalette::WindowText).rgb(), Colours::WindowText);

    showAndActivate();
    const QImage shot = m_screen->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) {
        // Samples the middle of a logical pixel, whatever the screen's scaling, and drops the
        // alpha byte.
        return shot.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio)) & 0xffffff;
    };
    const int middle = band->geometry().center().y();
    // The window's first and last columns both show the fill, so no strip of the window's face is
    // left beside the band.
    QCOMPARE(at(0, middle), Colours::CaptionText & 0xffffff);
    QCOMPARE(at(m_screen->width() - 1, middle), Colours::CaptionText & 0xffffff);
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb() & 0xffffff;
    // The rows directly above and below have the face colour, which fixes the band's height.
    QCOMPARE(at(0, band->geometry().top() - 1), face);
    QCOMPARE(at(0, band->geometry().bottom() + 1), face);
}

// Typing into it is enterStartsANewLineAndEscapeDoesNothing's.
void TestAgreementWindow::textBoxIsAWhiteEditableMultiLineBox()
{
    // Forty times eleven characters without a line break: a single paragraph, too long for one
    // line of the box.
    m_screen->load(QStringLiteral("Play fair. ").repeated(40));
    showAndActivate();
    auto *text = control<QPlainTextEdit>(QStringLiteral("Text1"));
    // A line longer than the box wraps at its edge: no scroll bar across, and the one
    // down shows even while the whole text fits.
    QCOMPARE(text->blockCount(), 1);
    // A block is a paragraph and its layout holds the wrapped lines, so one block with several
    // lines means that the box did the wrapping.
    QVERIFY(text->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QVERIFY(text->verticalScrollBar()->isVisible());
    const QImage shot = text->viewport()->grab().toImage();
    // Near the lower left corner, below the end of the text, where the bare background shows.
    QCOMPARE(shot.pixel(2, shot.height() - 3) & 0xffffff, Colours::White & 0xffffff);
}

void TestAgreementWindow::agreementTextKeepsItsLines()
{
    m_screen->load(QStringLiteral("one\r\n\r\nthree\r\n"));
    auto *text = control<QPlainTextEdit>(QStringLiteral("Text1"));
    // The carriage returns are gone, while the empty line and the line end at the close are kept.
    QCOMPARE(text->toPlainText(), QStringLiteral("one\n\nthree\n"));
    // "one", an empty line, "three" and the empty block that the last line end opens.
    QCOMPARE(text->blockCount(), 4);
}

// bornIn is the application's direction when the window is made, and shownIn the one in force when
// the text is loaded and shown.
void TestAgreementWindow::paragraphsStandAtTheirStartSide_data()
{
    QTest::addColumn<Qt::LayoutDirection>("bornIn");
    QTest::addColumn<Qt::LayoutDirection>("shownIn");
    QTest::addColumn<QString>("agreement");

    const QString arabic
            = QStringLiteral("رخصة Zandrel للبرامج المجانية\r\n\r\nاقرأ هذه الرخصة.\r\n");
    const QString hebrew = QStringLiteral("רישיון תוכנה חופשית Zandrel\r\n\r\nקרא את הרישיון.\r\n");
    // A window made once the program speaks the language, as at start-up, and one whose
    // direction changes once it is made.
    QTest::newRow("Arabic") << Qt::RightToLeft << Qt::RightToLeft << arabic;
    QTest::newRow("Hebrew") << Qt::RightToLeft << Qt::RightToLeft << hebrew;
    // A paragraph that starts with a name in Latin letters reads from the right all the same.
    QTest::newRow("Hebrew, from a Latin name")
            << Qt::RightToLeft << Qt::RightToLeft
            << QStringLiteral("Zandrel הוא משחק עתיק.\r\n\r\nקרא את הרישיון.\r\n");
    QTest::newRow("English") << Qt::LeftToRight << Qt::LeftToRight
                             << QStringLiteral("Zandrel Freeware License\r\n\r\nRead it.\r\n");
    // The last two rows change the direction after the window is made, so a side fixed in the
    // constructor would fail them.
    QTest::newRow("Arabic, turned right to left") << Qt::LeftToRight << Qt::RightToLeft << arabic;
    QTest::newRow("English, turned back left to right")
            << Qt::RightToLeft << Qt::LeftToRight
            << QStringLiteral("Zandrel Freeware License\r\n\r\nRead it.\r\n");
}

// Each paragraph starts at the side its window starts from: right to left, its first line
// ends at the box's right edge, and its first word stands there.
void TestAgreementWindow::paragraphsStandAtTheirStartSide()
{
    QFETCH(Qt::LayoutDirection, bornIn);
    QFETCH(Qt::LayoutDirection, shownIn);
    QFETCH(QString, agreement);

    // init() has made its window under left to right already, so it is replaced by one made under
    // the row's own direction.
    delete m_screen;
    QApplication::setLayoutDirection(bornIn);
    m_screen = new AgreementWindow;
    // Set before load(), so the text arrives when the window has already turned.
    QApplication::setLayoutDirection(shownIn);
    m_screen->load(agreement);
    showAndActivate();

    auto *text = control<QPlainTextEdit>(QStringLiteral("Text1"));
    int paragraphs = 0;
    for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
        // The empty line between the paragraphs and the empty block at the end have no letters to
        // measure.
        if (block.text().isEmpty())
            continue;
        ++paragraphs;
        const QTextLine line = block.layout()->lineAt(0);
        // The part of the line that its text really covers, whereas the line's own width is the
        // whole room it was given.
        const QRectF ink = line.naturalTextRect();
        // The gap between the text and the side it should start from. Right to left, a line at x =
        // 4 that is 500 wide, with text ending at 504, gives 4 + 500 - 504 = 0.
        const qreal start = shownIn == Qt::RightToLeft ? line.x() + line.width() - ink.right()
                                                       : ink.left() - line.x();
        QVERIFY2(qAbs(start) < 1,
                 qPrintable(QStringLiteral("\"%1\" starts %2 px from its side")
                                    .arg(block.text())
                                    .arg(start)));
        // One pixel inside the text, so that the point falls on a character and not on the edge.
        const qreal startX = shownIn == Qt::RightToLeft ? ink.right() - 1 : ink.left() + 1;
        // Gives the index of the character drawn at that point. For the paragraph that starts with
        // "Zandrel", the rightmost letter is the "l" at index 6, before the first space at 7, so
        // the name stands at the right.
        const int first = line.xToCursor(startX, QTextLine::CursorOnCharacter);
        QVERIFY2(first < block.text().indexOf(u' '),
                 qPrintable(QStringLiteral("\"%1\" starts with its character %2")
                                    .arg(block.text())
                                    .arg(first)));
    }
    // Every agreement above has two paragraphs with text. The count keeps the test from passing
    // when the loop has measured nothing.
    QCOMPARE(paragraphs, 2);
}

void TestAgreementWindow::opensWithNeitherOptionChosenAndFocusInTheText()
{
    showAndActivate();
    QVERIFY(!control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!control<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    // Opening puts the focus in the text, so the first keys typed go there and choose no option.
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Text1")));
}

void TestAgreementWindow::tabVisitsTheControlsInOrder()
{
    QStringList chain;
    QWidget *text = control(QStringLiteral("Text1"));
    QWidget *widget = text;
    // The focus chain is a ring that also holds widgets Tab does not stop at. The walk goes once
    // round and keeps those that accept Tab.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != text);
    QCOMPARE(chain, (QStringList{"Text1", "Option1", "Option2", "Command1", "Command2"}));

    // The two options are one group, as option buttons are: Tab enters it once and the
    // arrow keys move within it.
    showAndActivate();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Four presses lead back to the start: the second option is passed over, and Tab leaves the
    // text box too instead of typing a tab character.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Text1", "Option1", "Command1", "Command2", "Text1"}));
    // From the text again: Tab goes to Option1, Down to Option2, and the next Tab leaves the group
    // for Command1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestAgreementWindow::enterStartsANewLineAndEscapeDoesNothing()
{
    // The spies are set up before any key is sent, so they count whatever the whole run of keys
    // causes.
    QSignalSpy accepted(m_screen, &AgreementWindow::accepted);
    QSignalSpy ended(m_screen, &AgreementWindow::endRequested);
    showAndActivate();
    auto *text = control<QPlainTextEdit>(QStringLiteral("Text1"));

    QTest::keyClicks(text, QStringLiteral("ab"));
    // Return and the keypad's Enter each start a line, which makes the two line ends in the text
    // compared below.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter);
    QTest::keyClicks(text, QStringLiteral("c"));
    // Escape goes to the text box and then to the window itself, so neither of them may act on it.
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::keyClick(m_screen, Qt::Key_Escape);

    QCOMPARE(text->toPlainText(), QStringLiteral("ab\n\nc"));

    // No default button either: Enter on a chosen option presses nothing.
    auto *accept = control<QRadioButton>(QStringLiteral("Option1"));
    accept->setFocus(Qt::TabFocusReason);
    // Space chooses the focused option. That alone does not accept the agreement, as the count at
    // the end shows.
    QTest::keyClick(accept, Qt::Key_Space);
    QVERIFY(accept->isChecked());
    QTest::keyClick(accept, Qt::Key_Return);
    QTest::keyClick(accept, Qt::Key_Escape);

    // The window is still open and has asked for nothing: neither key pressed "Next >" or "Cancel"
    // by a side way.
    QVERIFY(m_screen->isVisible());
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(ended.count(), 0);
}

QTEST_MAIN(TestAgreementWindow)
#include "tst_agreement_window.moc"

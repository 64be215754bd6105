// Focus marks wait for the keyboard: a mouse player sees no mark at all, and after the
// first key in a window the mark follows the focus there.
#include "support.h"

#include "appearance.h"
#include "agreement_window.h"
#include "link_label.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

QImage look(QWidget *widget)
{
    return widget->grab().toImage();
}

// Moves the focus as a click does, which shows no mark.
void focusByMouse(QWidget *widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
}

// A key that moves nothing: the first use of the keyboard, and nothing else.
void pressShift()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
}

} // namespace

class FocusMarksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void aControlShowsItsMarkOnlyAfterAKey_data();
    void aControlShowsItsMarkOnlyAfterAKey();
    void theMarkFollowsTheFocusFromSpaceToSpace();
    void aSpacesMarkIsDottedInTheInverseOfWhatLiesBeneath();
    void aKeyInTheFrameShowsMarksInEveryChildButNotInAnotherWindow();
};

// Each kind of control that takes the focus: focused by the mouse it looks as it does
// unfocused; after a key it does not.
void FocusMarksTest::aControlShowsItsMarkOnlyAfterAKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("space") << "board" << "Picture1(30)";
    QTest::newRow("the current stone") << "board" << "Picture2";
    QTest::newRow("button") << "board" << "Command1";
    QTest::newRow("option button") << "board" << "Option2";
    QTest::newRow("link") << "information" << "lblLink";
}

void FocusMarksTest::aControlShowsItsMarkOnlyAfterAKey()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    FakeInfoPlatform platform;
    std::unique_ptr<BoardFixture> board;
    std::unique_ptr<QWidget> information;
    QWidget *top = nullptr;
    if (window == "board") {
        board = std::make_unique<BoardFixture>();
        top = &board->board;
    } else {
        information = windowMaker(window)(platform);
        information->show();
        top = information.get();
    }
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    QWidget *target = top->findChild<QWidget *>(control);
    QVERIFY(target);

    target->clearFocus();
    const QImage unfocused = look(target);
    focusByMouse(target);
    QCOMPARE(look(target), unfocused);

    pressShift();
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(look(target) != unfocused);
}

void FocusMarksTest::theMarkFollowsTheFocusFromSpaceToSpace()
{
    BoardFixture fixture;
    QApplication::setActiveWindow(&fixture.board);
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(0));
    const QImage empty = look(fixture.space(3));
    QCOMPARE(look(fixture.space(0)), empty); // the focus is there, unmarked

    QTest::keyClick(fixture.space(0), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), fixture.space(1));
    QVERIFY(look(fixture.space(1)) != empty);
    QCOMPARE(look(fixture.space(0)), empty);

    // A click moves the mark with the focus: the keyboard was used in this window.
    fixture.clickSpace(2);
    QCOMPARE(look(fixture.space(1)), empty);
    QVERIFY(look(fixture.space(2)) != look(fixture.space(4)));
}

void FocusMarksTest::aSpacesMarkIsDottedInTheInverseOfWhatLiesBeneath()
{
    BoardFixture fixture;
    QApplication::setActiveWindow(&fixture.board);
    fixture.clickSpace(5); // a red stone, white at its corners
    QTRY_COMPARE(QApplication::focusWidget(), fixture.space(5));
    pressShift();
    fixture.space(0)->setFocus(Qt::TabFocusReason);

    // The mark: every other pixel of a ring one pixel inside the 2-pixel border.
    const int ring = PictureBox::BorderWidth + 1;
    const int far = fixture.space(0)->width() - 1 - ring;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QCOMPARE(colourAt(fixture.space(0), {ring, ring}), white);
    QCOMPARE(colourAt(fixture.space(0), {ring + 1, ring}), black);
    QCOMPARE(colourAt(fixture.space(0), {far, far}), white);
    QCOMPARE(colourAt(fixture.space(0), {ring + 1, ring + 1}), black); // inside the ring

    // Over a stone: its white corner turns black, its own pixels between the dots stay.
    const QColor corner = colourAt(fixture.space(5), {ring, ring});
    const QColor between = colourAt(fixture.space(5), {ring + 1, ring});
    fixture.clickSpace(6);
    QCOMPARE(corner, white);
    QCOMPARE(colourAt(fixture.space(6), {ring, ring}), black);
    QCOMPARE(colourAt(fixture.space(6), {ring + 1, ring}), between);
}

// Marks belong to a top-level window: the board inside the frame shares the frame's,
// the agreement screen has its own.
void FocusMarksTest::aKeyInTheFrameShowsMarksInEveryChildButNotInAnotherWindow()
{
    AgreementWindow agreement;
    agreement.show();
    FrameFixture fixture;
    QVERIFY(fixture.loadActive());
    pressShift();

    fixture.choose("Start");
    auto *board = fixture.frame.child<BoardWindow>();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), "Picture1(0)");
    auto *space = board->findChild<PictureBox *>("Picture1(0)");
    const QImage marked = look(space);
    QVERIFY(marked != look(board->findChild<PictureBox *>("Picture1(3)")));

    auto *next = agreement.findChild<QPushButton *>("Command1");
    const QImage unfocused = look(next);
    next->setFocus(Qt::MouseFocusReason);
    QCOMPARE(look(next), unfocused);
}

QTEST_MAIN(FocusMarksTest)
#include "tst_focus_marks.moc"

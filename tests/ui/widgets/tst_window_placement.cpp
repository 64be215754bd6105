/*
 * Checks that windows and message boxes open fully on the screen and that long texts in them can
 * wrap without losing characters. The placement and line-breaking functions are first tested alone
 * on tables of rows, then together through the program's real error box. That box holds up its
 * caller while it is open, so its contents are examined from a timer set beforehand, which then
 * closes it. The break marks put into a text are invisible characters, and the tests strip them
 * before comparing with the original.
 */
#include "appearance.h"
#include "breakable_text.h"
#include "program_hooks.h"
#include "window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <functional>

namespace {

// Takes no room on the screen but allows a line to break at its place.
constexpr QChar ZeroWidthSpace(0x200B);

// Undoes the inserted breaks. It would also remove such marks from an original text, so the test
// texts must not hold any of their own.
QString withoutBreaks(QString text)
{
    return text.remove(ZeroWidthSpace);
}

// The most characters (as the user sees them) between two places where a line may break.
int longestUnbroken(const QString &text)
{
    // Cuts the text at its possible line breaks and counts the characters of each piece. "ab cd"
    // has the pieces "ab " and "cd", so the result is 3: a space belongs to the piece before it.
    // An empty text gives 0.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        // Counts graphemes rather than UTF-16 units, so an "e" with a separate combining accent is
        // one character.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.mid(start, end - start));
        int count = 0;
        while (characters.toNextBoundary() != -1)
            ++count;
        longest = qMax(longest, count);
        start = end;
    }
    return longest;
}

// Shows the program's own error box with the text and hands it, once on the screen, to
// the check; then closes it, whatever the check found.
void inspectErrorBox(const QString &text, const std::function<void(QMessageBox *)> &check)
{
    bool shown = false;
    // Has to be queued before showError(), which does not return until the box is closed; the
    // timer fires from the event loop running meanwhile. Capturing by reference works because the
    // locals are still alive then.
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->isVisible()) {
                // Set before the check runs, so a failing check is not also reported as a missing
                // box.
                shown = true;
                check(box);
                // A failed QVERIFY or QCOMPARE inside the check returns from the check alone, so
                // this line is still reached. Without it the box would stay open and the test
                // would hang.
                box->accept();
            }
        }
    });
    ProgramHooks::real().showError(text);
    // The timer fires only once, so a box not visible by then is noticed here, after showError()
    // has returned.
    QVERIFY2(shown, "no message box was shown");
}

} // namespace

// Every window the program opens by itself stays whole on the screen, however small.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sizes of boxes and labels depend on the fonts, so the appearance is set up before any
    // test.
    void initTestCase() { setUpAppearance(); }

    void frameIsKeptInsideTheArea_data();
    void frameIsKeptInsideTheArea();
    void windowLargerThanTheScreenOpensAtItsTopLeft();
    void longStretchesMayBreakAnywhereAndLoseNothing_data();
    void longStretchesMayBreakAnywhereAndLoseNothing();
    void messageBoxShowsAllOfItsTextOnTheScreen_data();
    void messageBoxShowsAllOfItsTextOnTheScreen();
    void nameTooLongForTheScreenIsShortenedInItsMiddle();
};

void TestWindowPlacement::frameIsKeptInsideTheArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    // A frame is moved only as far as needed, each direction by itself. Off the right, 500 + 200 =
    // 700 is 60 past the edge, so x becomes 440; off the bottom, 400 + 100 = 500 is 20 past it, so
    // y becomes 380.
    const QRect screen(0, 0, 640, 480);
    QTest::newRow("inside already") << QRect(100, 100, 200, 100) << screen << QPoint(100, 100);
    QTest::newRow("off the left") << QRect(-30, 100, 200, 100) << screen << QPoint(0, 100);
    QTest::newRow("off the right") << QRect(500, 100, 200, 100) << screen << QPoint(440, 100);
    QTest::newRow("off the bottom") << QRect(100, 400, 200, 100) << screen << QPoint(100, 380);
    QTest::newRow("exactly the area's size") << QRect(10, -10, 640, 480) << screen << QPoint(0, 0);
    // The agreement, 630 x 591 with its border, centred on a 640 x 480 screen.
    QTest::newRow("taller than the area: its title bar at the top")
        << QRect(5, -56, 630, 591) << screen << QPoint(5, 0);
    // When a frame cannot fit, its top-left corner wins over the opposite edges, which are left
    // hanging over.
    QTest::newRow("larger both ways: at the top-left") << QRect(-100, -60, 840, 600) << screen << QPoint(0, 0);
    // The area need not start at 0: its own top, 30, is the limit here, not the top of the screen.
    const QRect belowAPanel(0, 30, 640, 450);
    QTest::newRow("above an area below a panel") << QRect(100, 0, 200, 100) << belowAPanel << QPoint(100, 30);
    QTest::newRow("taller than an area below a panel") << QRect(5, -56, 630, 591) << belowAPanel << QPoint(5, 30);
    // Screens share one coordinate system, so this one starts at x = 1024 and a frame at 900 has
    // to move right by 124.
    const QRect secondScreen(1024, 0, 800, 600);
    QTest::newRow("on a second screen, left of it")
        << QRect(900, 100, 200, 100) << secondScreen << QPoint(1024, 100);
}

void TestWindowPlacement::frameIsKeptInsideTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);

    const QRect result = WindowPlacement::keptInside(frame, area);
    QCOMPARE(result.topLeft(), placed);
    // Keeping a frame inside may move it but never resize it, even when it is larger than the
    // area.
    QCOMPARE(result.size(), frame.size());
}

void TestWindowPlacement::windowLargerThanTheScreenOpensAtItsTopLeft()
{
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    // Larger than the usable area both ways, so plain centring would put the corner 100 pixels too
    // far left and 50 too high, even before any border.
    window.resize(area.width() + 200, area.height() + 100);
    WindowPlacement::centreOnScreen(&window);
    window.show();
    // The frame's position is dependable only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), area.topLeft());
}

void TestWindowPlacement::longStretchesMayBreakAnywhereAndLoseNothing_data()
{
    QTest::addColumn<QString>("text");
    // Whether breaks are expected: texts whose stretches are short enough must come back exactly
    // as they were.
    QTest::addColumn<bool>("changed");

    const QString longName = QString(120, u'x');
    QTest::newRow("a short message") << QStringLiteral("System Information Is Unavailable At This Time") << false;
    QTest::newRow("a path of short names")
        << QStringLiteral("Cannot read \"/opt/zandrel/license.txt\": No such file or directory.") << false;
    // The name and the slash after it: the longest stretch kept whole, and one longer.
    QTest::newRow("a name as long as may stay whole")
        << QStringLiteral("\"/tmp/%1/agree.dat\"").arg(QString(BreakableText::LongestUnbroken - 1, u'y')) << false;
    QTest::newRow("a name one longer")
        << QStringLiteral("\"/tmp/%1/agree.dat\"").arg(QString(BreakableText::LongestUnbroken, u'y')) << true;
    QTest::newRow("a long name") << QStringLiteral("Cannot read \"/tmp/%1/agree.dat\": Permission denied.").arg(longName)
                                 << true;
    // The first line needs no breaks and the second does, so a line end must not stop the search
    // for long stretches.
    QTest::newRow("a long name on a second line")
        << QStringLiteral("Cannot save your answer in \"/a\": x.\nCannot save your answer in \"/b/%1\": y.").arg(longName)
        << true;
    // Letters with a combining accent, and letters outside the basic plane (surrogate
    // pairs): a break between their parts would show a broken character.
    QTest::newRow("accented letters") << QStringLiteral("\"/tmp/%1\"").arg(QStringLiteral("e\u0301").repeated(40)) << true;
    // Each of these letters takes two UTF-16 units, so 40 of them are 80 units long but count as
    // 40 characters.
    QTest::newRow("letters outside the basic plane")
        << QStringLiteral("\"/tmp/%1\"").arg(QStringLiteral("\U0001D400").repeated(40)) << true;
}

void TestWindowPlacement::longStretchesMayBreakAnywhereAndLoseNothing()
{
    QFETCH(QString, text);
    QFETCH(bool, changed);

    const QString breakable = BreakableText::anywhereInLongStretches(text);
    // Three rules are checked in turn: taking the breaks out gives back the original, breaks are
    // added only where expected, and no stretch stays longer than the limit.
    QCOMPARE(withoutBreaks(breakable), text);
    QCOMPARE(breakable != text, changed);
    QVERIFY2(longestUnbroken(breakable) <= BreakableText::LongestUnbroken, qPrintable(breakable));
    // Never a break inside a character as the user sees it.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, breakable);
    // Visits each break in turn; searching on from at + 1 steps over the one just checked. A text
    // that was left unchanged skips the loop.
    for (qsizetype at = breakable.indexOf(ZeroWidthSpace); at != -1; at = breakable.indexOf(ZeroWidthSpace, at + 1)) {
        characters.setPosition(at);
        QVERIFY2(characters.isAtBoundary() && (characters.setPosition(at + 1), characters.isAtBoundary()),
                 qPrintable(QStringLiteral("a break inside a character at %1").arg(at)));
    }
}

void TestWindowPlacement::messageBoxShowsAllOfItsTextOnTheScreen_data()
{
    QTest::addColumn<QString>("text");

    // The underscore joins the two halves into one name of 301 characters.
    QTest::newRow("a long name with no place to break")
        << QStringLiteral("Cannot read \"/tmp/%1_%2/license.txt\": No such file or directory.")
               .arg(QString(150, u'x'), QString(150, u'Y'));
    // Six names of 60 characters with five slashes between them, 365 in all, so the box has to
    // wrap over several lines.
    QTest::newRow("many long names")
        << QStringLiteral("Cannot save your answer in \"/%1/agree.dat\": Permission denied.")
               .arg(QStringList(6, QString(60, u'z')).join(u'/'));
    // Qt may guess from such tags that a text is rich text; it would then show bold letters and a
    // lone "&" instead of the path itself.
    QTest::newRow("a name that looks like markup")
        << QStringLiteral("Cannot read \"/tmp/<b>bold</b>&amp;/license.txt\": No such file or directory.");
}

void TestWindowPlacement::messageBoxShowsAllOfItsTextOnTheScreen()
{
    QFETCH(QString, text);

    inspectErrorBox(text, [&](QMessageBox *box) {
        const QRect area = box->screen()->availableGeometry();
        // The frame includes the title bar and borders, which have to be on the screen as well as
        // the contents.
        QVERIFY2(area.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("the box's frame %1,%2 %3x%4 leaves the screen")
                                .arg(box->frameGeometry().x())
                                .arg(box->frameGeometry().y())
                                .arg(box->frameGeometry().width())
                                .arg(box->frameGeometry().height())));
        // Centred as it is once its size has settled while it was being shown.
        const QPoint off = box->frameGeometry().center() - area.center();
        // One pixel is allowed because the space left over may be odd: a frame 101 high on an area
        // of 480 leaves 379, which cannot be halved evenly.
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(QStringLiteral("the box is %1,%2 off the screen's centre").arg(off.x()).arg(off.y())));

        // The name QMessageBox itself gives to the label holding its main text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(withoutBreaks(label->text()), text);
        // The label has the room its text needs: nothing is cut off at its right or bottom.
        QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                 qPrintable(QStringLiteral("the text needs %1 pixels across, the label has %2")
                                .arg(label->minimumSizeHint().width())
                                .arg(label->width())));
        // For wrapped text the height depends on the width, so it is asked for at the width the
        // label really got.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    });
}

void TestWindowPlacement::nameTooLongForTheScreenIsShortenedInItsMiddle()
{
    // A path of about 4,000 bytes, which wrapped whole would be many times the screen's height.
    QString path = QStringLiteral("/home/someone");
    // The length so far goes into each name, so no two are alike: the path starts at 13
    // characters, giving "/folder-13", and is then 23 long, giving "/folder-23".
    while (path.size() < 4000)
        path += QStringLiteral("/folder-%1").arg(path.size());
    const QString text = QStringLiteral("Cannot read \"%1/license.txt\": it does not exist.").arg(path);

    inspectErrorBox(text, [&](QMessageBox *box) {
        const QRect area = box->screen()->availableGeometry();
        QVERIFY2(area.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("the box's frame %1x%2 leaves the screen's area %3x%4")
                                .arg(box->frameGeometry().width())
                                .arg(box->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Its start and its end kept, its middle given up for an ellipsis.
        const QString shown = withoutBreaks(label->text());
        // The beginning says what failed and the end names the file and the reason, so both must
        // survive the shortening.
        QVERIFY2(shown.startsWith(QStringLiteral("Cannot read \"/home/someone/folder-")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("/license.txt\": it does not exist.")), qPrintable(shown));
        // The lengths are compared without the break marks, which would otherwise count towards
        // the shown text.
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.size() < text.size(), qPrintable(shown));
        // All of it in the details, to be read and copied, and the shown text selectable.
        QCOMPARE(box->detailedText(), text);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    });
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"

// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "appearance.h"
#include "caption_label.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

namespace {

// Joins the lines for the label under test and builds the text it must return, so both use the
// same line ending.
const QString CrLf = QStringLiteral("\r\n");

// A label as a window places it: its font, its alignment mirrored with the window's
// direction, its fixed size.
void lay(QLabel *label, const QFont &font, Qt::Alignment alignment, QSize size, bool wrap)
{
    // Without this, QLabel guesses from the content whether a text is rich or plain.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // In a right-to-left label AlignLeft becomes AlignRight here. AlignAbsolute then keeps QLabel
    // from mirroring it again while painting, which would put the text back on the left.
    label->setAlignment(QStyle::visualAlignment(label->layoutDirection(), alignment)
                        | Qt::AlignAbsolute);
    label->setWordWrap(wrap);
    label->setFixedSize(size);
}

// A size in pixels, unlike one in points, does not change with the screen's DPI, so the lines wrap
// against the fixed label widths in the same way.
QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Texts whose lines end in CR LF, drawn as whole as the same lines ending in LF.
class TestCaptionLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    // Runs after each data row, even a failed one, so a right-to-left row cannot leak its
    // direction into the next.
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void linesEndingInCrLfAreDrawnAsWithLfAlone_data();
    void linesEndingInCrLfAreDrawnAsWithLfAlone();
};

void TestCaptionLabel::linesEndingInCrLfAreDrawnAsWithLfAlone_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wrap");

    // The directions' first paragraphs, wrapped in a 561-pixel label: the last line of a
    // paragraph ends in CR.
    const QFont directions = pixelFont(QStringLiteral("DejaVu Sans"), 16, true);
    const QSize directionsSize(561, 305);
    // The empty middle string puts two line endings in a row, so the blank line between the
    // paragraphs is tested too.
    QTest::newRow("Arabic paragraphs")
            << Qt::RightToLeft
            << QStringList{QStringLiteral(
                                   "تُعدّ Zandrel لعبة عريقة يلعبها من اثنين إلى أربعة لاعبين."),
                           QString(),
                           QStringLiteral(
                                   "هدف اللعبة أن تضع ثلاثة أحجار من لونك على خط مستقيم، وأن "
                                   "تمنع في الوقت نفسه خصومك من بلوغ هذا الهدف.")}
            << directions << directionsSize << true;
    QTest::newRow("Hebrew paragraphs")
            << Qt::RightToLeft
            << QStringList{QStringLiteral("המשחק העתיק Zandrel מתאים לשניים עד ארבעה שחקנים."),
                           QString(),
                           QStringLiteral(
                                   "מטרת המשחק היא להניח שלוש אבנים בצבע שלך בקו ישר, ובאותו "
                                   "הזמן למנוע מהיריבים להשיג את המטרה הזאת.")}
            << directions << directionsSize << true;
    // The About box's maker lines: English, aligned right in a right-to-left window.
    const QStringList maker{QStringLiteral("Copyright 2026"), QString(),
                            QStringLiteral("BRINDLEMOOR"), QStringLiteral("12 Mill Lane")};
    const QFont about = pixelFont(QStringLiteral("Liberation Sans"), 11, false);
    // Four strings take three separators: every line but the last ends in CR, the blank second one
    // included.
    QTest::newRow("English lines, right to left")
            << Qt::RightToLeft << maker << about << QSize(258, 81) << true;
    QTest::newRow("English lines, left to right")
            << Qt::LeftToRight << maker << about << QSize(258, 81) << true;
}

void TestCaptionLabel::linesEndingInCrLfAreDrawnAsWithLfAlone()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, lines);
    QFETCH(QFont, font);
    QFETCH(QSize, size);
    QFETCH(bool, wrap);

    // Has to precede both labels: they inherit the application's direction, and lay() reads it
    // from them to resolve the alignment.
    QApplication::setLayoutDirection(direction);
    CaptionLabel label(lines.join(CrLf));
    lay(&label, font, Qt::AlignLeft | Qt::AlignTop, size, wrap);
    // The reference image comes from a plain QLabel that differs only in class and line ending.
    QLabel withLf(lines.join(u'\n'));
    lay(&withLf, font, Qt::AlignLeft | Qt::AlignTop, size, wrap);

    // The CR LF must survive in text(), so a label that strips it from the stored text fails even
    // if it draws correctly.
    QCOMPARE(label.text(), lines.join(CrLf));
    // grab() paints the labels without showing them. Whole images are compared, so one shifted
    // line or stray glyph fails the row.
    QCOMPARE(label.grab().toImage(), withLf.grab().toImage());
}

QTEST_MAIN(TestCaptionLabel)
#include "tst_caption_label.moc"

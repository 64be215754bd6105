#include "support.h"

#include "appearance.h"
#include "fonts.h"
#include "directions_screen.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

// Why a text does not fit its control, or nothing when it does.
QString misfit(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    const QString name = control->objectName();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect needed = metrics.boundingRect(box, flags, label->text());
        // One line at the top: what must fit is its ink, not the line's full height.
        if (!label->wordWrap() && (label->alignment() & Qt::AlignTop))
            needed.setHeight(metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom() + 1);
        if (needed.width() > box.width() || needed.height() > box.height())
            return QStringLiteral("%1 needs %2 x %3 in %4 x %5").arg(name).arg(needed.width()).arg(needed.height()).arg(box.width()).arg(box.height());
        return {};
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(control)) {
        const int needed = metrics.horizontalAdvance(frame->title()) + 16;
        return needed > frame->width() ? QStringLiteral("%1's caption needs %2 of %3").arg(name).arg(needed).arg(frame->width()) : QString();
    }
    if (auto *option = qobject_cast<const QRadioButton *>(control)) {
        // Only the part inside its frame shows.
        const int shown = std::min(option->width(), option->parentWidget()->width() - option->x());
        const int needed = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 4 + metrics.horizontalAdvance(option->text());
        return needed > shown ? QStringLiteral("%1 needs %2 of %3").arg(name).arg(needed).arg(shown) : QString();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const int needed = metrics.horizontalAdvance(button->text()) + 8;
        return needed > button->width() || metrics.height() > button->height()
            ? QStringLiteral("%1 needs %2 of %3").arg(name).arg(needed).arg(button->width())
            : QString();
    }
    return {};
}

// Why the texts of a window's controls do not show whole in their boxes, one line for
// each that does not; empty when all do. A label, a button and a frame's caption clip what
// does not fit; an option button shows only what lies inside its frame.
QStringList textMisfits(const QWidget *window)
{
    QStringList misfits;
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        if (const QString why = misfit(control); !why.isEmpty())
            misfits << why;
    }
    return misfits;
}

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpAppearance(); }
    void layoutFontsResolveToMetricCompatibleOnes_data();
    void layoutFontsResolveToMetricCompatibleOnes();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void theDirectionsStandWithOneOneAndThreeBlankLines();
};

void TextsTest::layoutFontsResolveToMetricCompatibleOnes_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("MS Sans Serif 8.25") << Fonts::msSansSerif(8.25) << "Liberation Sans" << 11;
    QTest::newRow("MS Sans Serif 13.5 bold") << Fonts::msSansSerif(13.5, Fonts::Bold) << "Liberation Sans" << 18;
    QTest::newRow("Times New Roman 48") << Fonts::timesNewRoman(48, Fonts::Bold | Fonts::Italic) << "Liberation Serif" << 64;
}

void TextsTest::layoutFontsResolveToMetricCompatibleOnes()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pixelSize(), pixels);
}

void TextsTest::everyTextFitsItsBox_data()
{
    addEveryWindowRows();
}

void TextsTest::everyTextFitsItsBox()
{
    QFETCH(WindowMaker, make);
    FakeInfoPlatform platform;
    const std::unique_ptr<QWidget> window = make(platform);
    QVERIFY(!window->findChildren<QLabel *>().isEmpty());
    const QStringList misfits = textMisfits(window.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; ")));
}

void TextsTest::theDirectionsStandWithOneOneAndThreeBlankLines()
{
    DirectionsScreen directions;
    directions.load();
    const QString text = control<QLabel>(&directions, "Label1")->text();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], "Zandrel is an ancient game which may be played by two to four players.");
    QCOMPARE(lines[2], "The object of the game is to place three of your colored stones in a straight line and at the "
                       "same time, prevent opponents from achieving this object.");
    QCOMPARE(lines[4], "Each player picks a random stone, then clicks on a board space where the stone is to be placed.");
    QCOMPARE(lines[8], "A score pad is available to keep track of each player's wins.");
    for (int blank : {1, 3, 5, 6, 7})
        QVERIFY(lines[blank].isEmpty());
    QVERIFY(!text.contains(u'\n' + QString(u'\n')));
    QCOMPARE(directions.windowTitle(), "Help - Directions");
    QCOMPARE(control<QLabel>(&directions, "Label10")->text(), "Game Directions");
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"

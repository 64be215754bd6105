// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Every letter and digit in every font of the layout is drawn whole, as Windows draws it: a
// face drawn in black and white at small sizes can lose a thin stem altogether (a capital I
// of one pixel between pixel centres). Cross-built for Windows and run under Wine.

#include "fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

class TestGlyphs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyCharacterIsWhole_data();
    void everyCharacterIsWhole();
};

void TestGlyphs::initTestCase()
{
    Fonts::installFor(QString());
}

void TestGlyphs::everyCharacterIsWhole_data()
{
    QTest::addColumn<QFont>("font");
    const int boldItalic = Fonts::Bold | Fonts::Italic;
    QTest::newRow("MS Sans Serif 8.25") << Fonts::msSansSerif(8.25);
    QTest::newRow("MS Sans Serif 8.25 underlined") << Fonts::msSansSerif(8.25, Fonts::Underline);
    QTest::newRow("MS Sans Serif 9.75 bold") << Fonts::msSansSerif(9.75, Fonts::Bold);
    QTest::newRow("MS Sans Serif 12 bold") << Fonts::msSansSerif(12, Fonts::Bold);
    QTest::newRow("MS Sans Serif 13.5 bold") << Fonts::msSansSerif(13.5, Fonts::Bold);
    QTest::newRow("Times New Roman 14.25 bold italic") << Fonts::timesNewRoman(14.25, boldItalic);
    QTest::newRow("Times New Roman 20.25 bold") << Fonts::timesNewRoman(20.25, Fonts::Bold);
    QTest::newRow("Times New Roman 22.5 bold italic") << Fonts::timesNewRoman(22.5, boldItalic);
}

void TestGlyphs::everyCharacterIsWhole()
{
    QFETCH(QFont, font);
    // Each character between blanks, in one line as a label draws it, so that the glyphs
    // stand at the many places on the pixel grid that a text puts them.
    const QString characters = QStringLiteral(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789\u00c4\u00d6\u00dc"
            "\u00e4\u00f6\u00fc\u00df");
    QString line;
    for (const QChar character : characters)
        line += QString(character) + u' ';
    const QFontMetricsF metrics(font);
    // A window's backing store on Windows is an opaque image like this one.
    QImage image(qCeil(metrics.horizontalAdvance(line)) + 20, qCeil(2 * metrics.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, metrics.height()), line);
    painter.end();

    // A whole glyph inks at least most of the rows of its letter's height: the capital's
    // for capitals and digits, the x-height for small letters. One that lost a stem keeps
    // a bar or a few dots (an L only its foot, an I nothing).
    QStringList broken;
    for (int at = 0; at < line.size(); at += 2) {
        const QChar character = line.at(at);
        const int left = 10 + qFloor(metrics.horizontalAdvance(line.left(at)));
        const int right = 10 + qCeil(metrics.horizontalAdvance(line.left(at + 1)));
        int inkedRows = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool inked = false;
            for (int x = left; x < right && !inked; ++x)
                inked = qGray(image.pixel(x, y)) < 160;
            inkedRows += inked;
        }
        const qreal height = character.isLower() ? metrics.xHeight() : metrics.capHeight();
        if (inkedRows < 0.6 * height)
            broken << QStringLiteral("%1 (%2 of %3 rows)")
                              .arg(character)
                              .arg(inkedRows)
                              .arg(qRound(height));
    }
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("%1, %2 px: broken glyphs: %3")
                                .arg(QFontInfo(font).family())
                                .arg(font.pixelSize())
                                .arg(broken.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"

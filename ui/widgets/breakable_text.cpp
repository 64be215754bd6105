/*
 * Rewrites message text so that long names fit a box, in two independent ways. One adds invisible
 * places to break: it cuts the text where a line may break and hands each stretch to a helper,
 * which splits only the long ones. The other measures the quoted names in a given font and elides
 * those wider than an even share of the room.
 */
#include "breakable_text.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

// Appends one stretch between two places where a line may break, with a place to break
// between each two of its characters (never inside one: a letter with its accents, a
// surrogate pair) when it is too long to keep whole.
void appendStretch(QString &result, QStringView stretch)
{
    if (stretch.isEmpty())
        return;
    // Counting graphemes rather than QChars keeps an accented letter or a surrogate pair as one. A
    // blank after a word belongs to its stretch, so 20 letters and a blank count as 21 and are
    // split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch.data(), stretch.size());
    int count = 0;
    while (characters.toNextBoundary() != -1)
        ++count;
    if (count <= BreakableText::LongestUnbroken) {
        result += stretch;
        return;
    }
    characters.toStart();
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end != -1; end = characters.toNextBoundary()) {
        // No space goes before the first character, so 21 characters receive 20 spaces and the
        // stretch's own ends stay as they were.
        if (start > 0)
            result += ZeroWidthSpace;
        result += stretch.mid(start, end - start);
        start = end;
    }
}

} // namespace

QString BreakableText::anywhereInLongStretches(const QString &text)
{
    QString result;
    result.reserve(text.size());
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        appendStretch(result, QStringView(text).mid(start, end - start));
        start = end;
    }
    // The last boundary is the end of the text, so this remainder is normally empty and adds
    // nothing.
    appendStretch(result, QStringView(text).mid(start));
    return result;
}

QString BreakableText::quotedNamesShortened(const QString &text, const QFontMetrics &metrics, int room)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\n]+)\""));
    const QList<QRegularExpressionMatch> names = [&] {
        QList<QRegularExpressionMatch> found;
        for (auto it = quoted.globalMatch(text); it.hasNext();)
            found << it.next();
        return found;
    }();
    if (names.isEmpty())
        return text;
    // The list is not empty here, so the division is sound. Three names in 600 pixels get 200
    // each; what a short name leaves over is not passed on.
    const int share = room / int(names.size());
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &name : names) {
        // Copies what lies between two names, quotation marks included, since only the captured
        // name inside them is replaced.
        result += QStringView(text).mid(done, name.capturedStart(1) - done);
        result += metrics.horizontalAdvance(name.captured(1)) > share
            ? metrics.elidedText(name.captured(1), Qt::ElideMiddle, share)
            : name.captured(1);
        done = name.capturedEnd(1);
    }
    result += QStringView(text).mid(done);
    return result;
}

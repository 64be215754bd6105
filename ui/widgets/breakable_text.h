#pragma once

#include <QString>

class QFontMetrics;

// A message box breaks its lines only where a line may break (after a blank, a slash or a
// hyphen), so a file name with a long stretch between those makes the box wider than the
// screen and cuts off what does not fit.
namespace BreakableText {

// Stretches longer than this, in characters as the user sees them, may break anywhere.
constexpr int LongestUnbroken = 20;

// The text with a zero-width space (U+200B), an invisible place to break, between the
// characters of every stretch longer than LongestUnbroken between two places where a line
// may break. It shows the same, and wraps within such a stretch where it must.
QString anywhereInLongStretches(const QString &text);

// The text with each name in double quotes that would take more than its share of the
// room (in pixels, as one line: the lines it may fill, side by side) shortened in its
// middle with an ellipsis, its start and its end kept. The room is shared evenly among the
// quoted names. Nothing changes when every name fits.
QString quotedNamesShortened(const QString &text, const QFontMetrics &metrics, int room);

} // namespace BreakableText

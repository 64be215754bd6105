#pragma once

#include <QString>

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

} // namespace BreakableText

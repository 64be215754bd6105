// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// What the agreement's two files beside the program may be. The answer file holds a word
// and a line end, the agreement text a few kilobytes; the limits only keep a broken or
// hostile file from costing time or memory, or freezing the text box.
namespace AgreementLimits {
// The answer is the first field within the file's first bytes; the rest is never read.
constexpr qsizetype AnswerBytesRead = 4096;
// An agreement text beyond this is refused rather than shown in part.
constexpr qsizetype MaxLicenseBytes = 1024 * 1024;
// A longer line is broken for the text box, which lays out each line as one paragraph, in
// a time that grows faster than the line: 0.6 to 2 s for 10,000 characters of mixed
// right-to-left and left-to-right text.
constexpr qsizetype MaxLineLength = 2000;
// The text box takes seconds to take in hundreds of thousands of short lines.
constexpr qsizetype MaxLines = 5000;
// Marks and joiners stacked on one character are laid out together, in a time that grows
// with the square of their number. Unicode's stream-safe text format allows 30 in a row.
constexpr qsizetype MaxCharacterParts = 32;
} // namespace AgreementLimits

// Reading the agreement's two files from their bytes. Pure functions: no files, no
// windows, nothing kept between calls.
namespace AgreementFiles {

// The bytes as text: UTF-16 or UTF-32 when a byte-order mark says so (as Windows'
// Notepad saves "Unicode" text); otherwise UTF-8 when they are valid UTF-8 (a leading
// byte-order mark is dropped), and Windows-1252, the code page such files were written
// in, when they are not.
QString decodeText(QByteArrayView bytes);

// The first field of the answer file: leading blanks skipped, then the text up to the
// first comma or line end, without the blanks that pad it; a field that opens with a
// double quote runs to the closing quote (or the line end) and loses its quotes, keeping
// the blanks inside them. Empty when the file holds nothing to read: nothing but blanks and
// line ends, or a first field that is not text (it holds a zero byte or another control
// character, as a file cut short by a power cut does, or a broken UTF-16 or UTF-32
// sequence): such a file gives no answer, not an answer that is not "no".
std::optional<QString> firstField(QByteArrayView bytes);

// The agreement text: every line of the file followed by CR LF, whatever line ends it came
// with (CR LF, LF or a lone CR). A line longer than maxLineLength characters is broken
// into lines no longer than that: after the last blank of its second half where there is
// one, else at the limit, never between the halves of a surrogate pair (a limit below 2
// counts as 2). An empty file gives an empty text.
QString licenseText(QByteArrayView bytes, qsizetype maxLineLength = AgreementLimits::MaxLineLength);

// Why the agreement text, as licenseText gives it, is beyond what the text box may be
// given: more than MaxLines lines, or a character (with the marks and joiners that go with
// it) of more than MaxCharacterParts code points. Empty when it is within both.
QString textBoxProblem(const QString &text);

} // namespace AgreementFiles

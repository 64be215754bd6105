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
// A longer line is broken for the text box, which lays out each line as one paragraph
// and takes seconds over one of a megabyte.
constexpr qsizetype MaxLineLength = 10000;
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
// the blanks inside them. Empty when the file holds nothing to read, that is nothing but
// blanks and line ends.
std::optional<QString> firstField(QByteArrayView bytes);

// The agreement text: every line of the file followed by CR LF, whatever line ends it came
// with (CR LF, LF or a lone CR). A line longer than maxLineLength characters is broken
// into lines no longer than that: after the last blank of its second half where there is
// one, else at the limit, never between the halves of a surrogate pair (a limit below 2
// counts as 2). An empty file gives an empty text.
QString licenseText(QByteArrayView bytes, qsizetype maxLineLength = AgreementLimits::MaxLineLength);

} // namespace AgreementFiles

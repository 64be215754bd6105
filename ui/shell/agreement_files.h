#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Reading the agreement's two files from their bytes. Pure functions: no files, no
// windows, nothing kept between calls.
namespace AgreementFiles {

// The bytes as text: UTF-8 when they are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252, the code page such files were written in.
QString decodeText(QByteArrayView bytes);

// The first field of the answer file: leading blanks skipped, then the text up to the
// first comma or line end; a field that opens with a double quote runs to the closing
// quote (or the line end) and loses its quotes. Empty when the file holds nothing to
// read, that is nothing but blanks.
std::optional<QString> firstField(QByteArrayView bytes);

// The agreement text: every line of the file followed by CR LF, whatever line ends it came
// with (CR LF, LF or a lone CR). An empty file gives an empty text.
QString licenseText(QByteArrayView bytes);

} // namespace AgreementFiles

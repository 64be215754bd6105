// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Files made to cost the program time, each within the size limits a stone file or an
// agreement text has long had (1 MiB): the ones that reach a work limit exactly and must
// still be shown, and the ones past one, which once took seconds or minutes and must now be
// refused. The tests, the benchmark and the end-to-end tests share them.
namespace SlowInputs {

// A 256 x 256 grey progressive JPEG of that many scans in all (7 or more), the extra ones
// each a pass that touches every block of the picture in 12 bytes.
QByteArray jpegWithScans(int scans);
// A 256 x 256 grey JPEG of that many marked segments in all (8 or more), filled out with
// one-byte comments.
QByteArray jpegWithSegments(int segments);
// A 256 x 256 grey PNG whose picture data unpacks to that many bytes (65,792 or more): the
// picture, then zeros.
QByteArray pngUnpackingTo(qint64 bytes);
// A 16 x 16 grey PNG with that many packed text chunks of the given type ("zTXt", or
// "iTXt" packed), each unpacking to the given size.
QByteArray pngWithPackedText(const char *type, int chunks, qint64 each);

// An agreement text of that many lines of one letter.
QByteArray linesOfText(int lines);
// An agreement text of lines of the given length, each a letter and the given number of
// combining marks on it, over and over; about a megabyte in all (UTF-8).
QByteArray markedLetters(int marks, int lineLength);
// An agreement text of lines of the given length, Hebrew and Latin letters taking turns:
// each a change of direction. About a megabyte in all (UTF-8).
QByteArray mixedDirections(int lineLength);

struct Named
{
    QString name;
    QByteArray bytes;
    bool withinLimits; // shown, or refused for a work limit
};
// The stone files, named for their content.
QList<Named> stoneFiles();
// The agreement texts.
QList<Named> agreementTexts();

} // namespace SlowInputs

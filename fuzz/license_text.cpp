// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Any bytes at all, as the contents of license.txt, made into the text the agreement
// screen shows. Nothing may crash, hang or leak; no character of the file is lost, added
// or moved; every line ends in CR LF; and a line is broken only where it is longer than
// the limit: after the last blank of a piece's second half, else at the limit, else one
// short of it to keep a surrogate pair whole.
//
// The first byte picks a short line limit (0 to 63; below 2 counts as 2) so that short
// inputs reach the breaking of lines; the rest is the file. The program's own limit is
// tried on the same file too.

#include "agreement_files.h"
#include "text_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using FuzzRules::isBlank;
using FuzzRules::isLineEnd;
using FuzzRules::require;

bool hasBlank(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isBlank);
}

// Takes the shown pieces of one line of the file off the front of `shown`.
void checkLine(QStringView line, QStringView &shown, qsizetype limit)
{
    QStringView rest = line;
    do {
        const qsizetype end = shown.indexOf(u"\r\n");
        require(end >= 0);
        const QStringView piece = shown.first(end);
        shown = shown.sliced(end + 2);
        require(piece.size() <= limit);
        require(rest.startsWith(piece));
        if (piece.size() < rest.size()) {
            // A break of ours: only in what is longer than the limit, and only where the rule puts it.
            require(rest.size() > limit);
            const qsizetype half = limit / 2;
            const bool afterBlank = piece.size() > half && isBlank(piece.back())
                    && !hasBlank(rest.sliced(piece.size(), limit - piece.size()));
            const bool noBlank = !hasBlank(rest.sliced(half, limit - half));
            const bool pairAtLimit
                    = rest[limit - 1].isHighSurrogate() && rest[limit].isLowSurrogate();
            const bool atLimit = noBlank && piece.size() == limit && !pairAtLimit;
            const bool beforePair = noBlank && piece.size() == limit - 1 && pairAtLimit;
            require(afterBlank || atLimit || beforePair);
        }
        rest = rest.sliced(piece.size());
    } while (!rest.isEmpty());
}

void check(QByteArrayView file, qsizetype limit)
{
    const QString text = AgreementFiles::decodeText(file);
    const QString shown = AgreementFiles::licenseText(file, limit);
    limit = std::max<qsizetype>(limit, 2);

    QStringView rest(shown);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        checkLine(QStringView(text).sliced(start, end - start), rest, limit);
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    require(rest.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView file(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    check(file, data[0] % 64);
    check(file, AgreementLimits::MaxLineLength);
    return 0;
}

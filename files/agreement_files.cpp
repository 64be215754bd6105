// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "agreement_files.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. Its five unassigned bytes keep
// their Latin-1 control characters, as Windows itself maps them.
constexpr std::array<char16_t, 32> windows1252High{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code <= 0x9F) ? QChar(windows1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// An answer is text: no zero byte or other control character (a tab aside), which is what
// a file the power cut short or another program's data holds, and nothing a broken UTF-16
// or UTF-32 sequence decodes to (a replacement character, or half a surrogate pair). The
// Windows-1252 bytes that stand for no character decode to control characters.
bool isText(QStringView field)
{
    for (qsizetype at = 0; at < field.size(); ++at) {
        const QChar c = field[at];
        if (c.isHighSurrogate() && at + 1 < field.size() && field[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        if ((c.category() == QChar::Other_Control && c != u'\t') || c.isSurrogate()
            || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

// Appends one line of the agreement and its CR LF, broken into lines of at most
// maxLength characters.
void appendLine(QString &lines, QStringView line, qsizetype maxLength)
{
    const QString crlf = QStringLiteral("\r\n");
    while (line.size() > maxLength) {
        qsizetype cut = maxLength;
        for (qsizetype at = maxLength - 1; at >= maxLength / 2; --at) {
            if (isBlank(line[at])) {
                cut = at + 1;
                break;
            }
        }
        if (cut == maxLength && line[cut - 1].isHighSurrogate() && line[cut].isLowSurrogate())
            --cut;
        lines += line.first(cut);
        lines += crlf;
        line = line.sliced(cut);
    }
    lines += line;
    lines += crlf;
}

} // namespace

QString AgreementFiles::decodeText(QByteArrayView bytes)
{
    // Only a byte-order mark tells UTF-16 or UTF-32 from 8-bit text; broken sequences in
    // them become replacement characters.
    const std::optional<QStringConverter::Encoding> marked
            = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder wide(*marked, QStringConverter::Flag::Stateless);
        return wide(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

std::optional<QString> AgreementFiles::firstField(QByteArrayView bytes)
{
    const QString text = decodeText(bytes);
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isBlank(c) || isLineEnd(c); }))
        return std::nullopt;

    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == u'"') {
        const qsizetype start = at + 1;
        qsizetype end = start;
        while (end < text.size() && text[end] != u'"' && !isLineEnd(text[end]))
            ++end;
        const QString field = text.mid(start, end - start);
        return isText(field) ? std::optional(field) : std::nullopt;
    }
    qsizetype end = at;
    while (end < text.size() && text[end] != u',' && !isLineEnd(text[end]))
        ++end;
    while (end > at && isBlank(text[end - 1]))
        --end;
    const QString field = text.mid(at, end - at);
    return isText(field) ? std::optional(field) : std::nullopt;
}

QString AgreementFiles::licenseText(QByteArrayView bytes, qsizetype maxLineLength)
{
    maxLineLength = std::max<qsizetype>(maxLineLength, 2);
    const QString text = decodeText(bytes);
    QString lines;
    lines.reserve(text.size() + text.size() / 8);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        appendLine(lines, QStringView(text).mid(start, end - start), maxLineLength);
        // CR LF is one line end; a lone CR or a lone LF is one too.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size()
            && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QString AgreementFiles::textBoxProblem(const QString &text)
{
    if (text.count(u"\r\n") > AgreementLimits::MaxLines) {
        //: Reason in a message box, after "Cannot read ...: " (wraps). %1 a number
        return QCoreApplication::translate(
                       "AgreementFiles",
                       "it has more than %1 lines, the most an agreement text may have")
                .arg(AgreementLimits::MaxLines);
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end >= 0; end = characters.toNextBoundary()) {
        // Quick for the usual character of one or two code units.
        if (end - start > AgreementLimits::MaxCharacterParts
            && QStringView(text).sliced(start, end - start).toUcs4().size()
                    > AgreementLimits::MaxCharacterParts) {
            //: Reason in a message box, after "Cannot read ...: " (wraps)
            return QCoreApplication::translate(
                           "AgreementFiles",
                           "a character in it is made of more than %1 parts (a letter with its "
                           "marks and joiners), the most one character may have")
                    .arg(AgreementLimits::MaxCharacterParts);
        }
        start = end;
    }
    return {};
}

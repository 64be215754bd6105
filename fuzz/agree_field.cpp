// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Any bytes at all, as the contents of agree.dat: the text they decode to and the answer's
// first field read from them. Nothing may crash, hang or leak, and both keep their rules:
// text without a wide byte-order mark is its UTF-8 exactly, or one character per byte;
// there is no field when the text is nothing but blanks and line ends, a field is text,
// and it is a piece of the text's first line without its quotes or the blanks that pad it.

#include "agreement_files.h"
#include "text_rules.h"

#include <QStringConverter>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using FuzzRules::isBlank;
using FuzzRules::isLineEnd;
using FuzzRules::require;

void checkText(QByteArrayView bytes, const QString &text)
{
    const std::optional<QStringConverter::Encoding> marked
            = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8)
        return; // UTF-16 or UTF-32: whatever the decoder makes of it
    const QByteArrayView unmarked = marked ? bytes.sliced(3) : bytes;
    if (text.toUtf8() == unmarked)
        return;
    // Windows-1252: ASCII and 0xA0 to 0xFF are the characters of the same number.
    require(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 || byte >= 0xA0)
            require(text[i].unicode() == byte);
    }
}

void checkField(const QString &text, const std::optional<QString> &field)
{
    const bool nothing = std::all_of(text.cbegin(), text.cend(),
                                     [](QChar c) { return isBlank(c) || isLineEnd(c); });
    // A field that is not text (a zero byte, another control character, a broken wide
    // sequence) is no field either.
    if (nothing)
        require(!field.has_value());
    if (!field)
        return;
    for (qsizetype i = 0; i < field->size(); ++i) {
        const QChar c = field->at(i);
        require(c == u'\t' || c.category() != QChar::Other_Control);
        require(c != QChar::ReplacementCharacter);
        if (c.isHighSurrogate())
            require(i + 1 < field->size() && field->at(++i).isLowSurrogate());
        else
            require(!c.isLowSurrogate());
    }
    require(!field->contains(u'\r') && !field->contains(u'\n'));
    qsizetype start = 0;
    while (isBlank(text[start]))
        ++start;
    const QStringView from = QStringView(text).sliced(start);
    if (from.front() == u'"') {
        require(!field->contains(u'"'));
        require(from.sliced(1).startsWith(*field));
    } else {
        require(!field->contains(u','));
        require(from.startsWith(*field));
        require(field->isEmpty() || (!isBlank(field->front()) && !isBlank(field->back())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = AgreementFiles::decodeText(bytes);
    checkText(bytes, text);
    checkField(text, AgreementFiles::firstField(bytes));
    return 0;
}

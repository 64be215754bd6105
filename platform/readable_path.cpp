// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "readable_path.h"

namespace {

// The length of the valid UTF-8 sequence the bytes start with, and its code point; 0 when
// they do not start with one.
int utf8Sequence(QByteArrayView bytes, char32_t &codePoint)
{
    // The bytes must not be empty; the loop in readablePath sees to that.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte's top bits give the length, its low bits the start of the code point; least is
    // the smallest code point that needs that length.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29, which is 0xE9.
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Overlong forms are refused, so C0 AF, which would decode to 0x2F, is escaped and never
    // passes for a slash.
    return codePoint < least || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool shows(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return codePoint != U'\\';
    }
}

// Two hex digits for every byte, so a line feed becomes \x0A and the escape's end is never in
// doubt.
void appendEscaped(QString &text, QByteArrayView bytes)
{
    constexpr char digits[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += QLatin1String("\\x");
        text += QLatin1Char(digits[value >> 4]);
        text += QLatin1Char(digits[value & 15]);
    }
}

} // namespace

QString readablePath(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t codePoint = 0;
        const int length = utf8Sequence(bytes, codePoint);
        if (length == 0) {
            // Only one byte is given up, so a valid character right after a stray byte is still
            // decoded.
            appendEscaped(text, bytes.first(1));
            bytes = bytes.sliced(1);
            continue;
        }
        // Doubled, so that a name holding the text \x0A differs from one holding that byte.
        if (codePoint == U'\\')
            text += QStringLiteral("\\\\");
        else if (shows(codePoint))
            text += QString::fromUcs4(&codePoint, 1);
        else
            appendEscaped(text, bytes.first(length));
        bytes = bytes.sliced(length);
    }
    return text;
}

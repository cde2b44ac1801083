// SPDX-License-Identifier: MIT
#include "platform/utf8.h"

namespace vemro {

// Decodes and encodes UTF-8 and converts whole texts to and from UTF-16, one character at a time.
// Both conversions loop over a decoder that also tells how much input it used, and they put U+FFFD
// in place of malformed input instead of failing. firstUtf8Character reports empty or malformed
// text by length 0, so a caller must choose its own step forward or it would loop forever.
Utf8Character firstUtf8Character(std::string_view text)
{
    if (text.empty())
        return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    // The lead byte gives the length and the range of the second byte, which rules out
    // overlong forms, surrogates and values beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 would begin an overlong form, and ED A0 would begin the surrogate U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 begins U+10000, the first character that needs four bytes; F4 8F begins the last
        // block, up to U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return {};
    // Keeps the lead byte's payload bits: five, four or three for lengths 2, 3 and 4. E2 82 AC
    // starts with 2 and grows to 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return {codePoint, length};
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    while (!text.empty()) {
        const Utf8Character c = firstUtf8Character(text);
        const char32_t cp = c.length == 0 ? U'\uFFFD' : c.codePoint;
        // A malformed byte is skipped alone, so decoding resumes at the very next byte.
        text.remove_prefix(c.length == 0 ? 1 : c.length);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, which splits into D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

Utf16Character utf16Character(char16_t unit, std::optional<char16_t> next)
{
    const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    if (isHighSurrogate(unit) && next && isLow(*next))
        return {0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (*next - 0xDC00u), 2};
    // An unpaired surrogate uses up one unit only, so the unit after it is still decoded in its
    // own right.
    if (isHighSurrogate(unit) || isLow(unit))
        return {U'\uFFFD', 1};
    return {unit, 1};
}

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf16Character c =
            utf16Character(text[i], i + 1 < text.size() ? std::optional(text[i + 1]) : std::nullopt);
        appendUtf8(out, c.codePoint);
        i += c.units;
    }
    return out;
}

} // namespace vemro

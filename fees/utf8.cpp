// SPDX-License-Identifier: MIT
#include "fees/utf8.h"

namespace vemro {

// Converts between UTF-8 and code points, one function for each direction. The decoder returns a
// default Utf8Character for empty or malformed text; the encoder picks one to four bytes by the
// size of the code point.
Utf8Character firstUtf8Character(std::string_view text)
{
    if (text.empty())
        return {};
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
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
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    // The length is tested first, so no byte past the end is read.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return {};
    // The mask strips the length bits: for E2 82 AC it is 0x0F, leaving 2, and the loop then makes
    // 0x82 and 0x20AC.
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
        // For U+00FC, 0xFC >> 6 is 3, giving C3, and the low six bits 0x3C give BC.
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

} // namespace vemro

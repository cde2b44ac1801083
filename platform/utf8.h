// SPDX-License-Identifier: MIT
#pragma once

// UTF-8, decoded and encoded: the one decoder of the program, for the number text and for
// the data tool's quoting of what it read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vemro {

// One character at the start of a text: its code point and the number of bytes it takes;
// length 0 when the text does not start with a well-formed sequence (overlong forms,
// surrogates and values beyond U+10FFFF are not well formed).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Character firstUtf8Character(std::string_view text);

// Appends the encoding of a code point (one that is not a surrogate, at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// UTF-16: one code point from a unit, and from the unit after it where the first is a high
// surrogate and the second a low one (`units` 2); a surrogate without its other half is
// U+FFFD, as everywhere in the program where text is not well formed.
struct Utf16Character {
    char32_t codePoint = 0;
    std::size_t units = 1;
};
constexpr bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
Utf16Character utf16Character(char16_t unit, std::optional<char16_t> next);

// UTF-8 to UTF-16 and back, as Windows' wide calls take and give text (names of files,
// the command line, the console); what is not well formed becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

} // namespace vemro

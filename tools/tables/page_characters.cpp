// SPDX-License-Identifier: MIT
#include "tools/tables/page_characters.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace vemro::tools {
namespace {

enum class Kind { Itself, Blank, Nothing };

struct Range {
    char32_t first;
    char32_t last;
};

// Invisible inside a word or a number.
constexpr std::array kNothing = {
    Range{0x00AD, 0x00AD}, // soft hyphen
    Range{0x200B, 0x200D}, // zero-width space, non-joiner, joiner
    Range{0x2060, 0x2060}, // word joiner
    Range{0xFEFF, 0xFEFF}, // byte-order mark, zero-width no-break space
};

// Beyond ASCII: the controls, spaces, separators and the other format characters
// (Unicode's categories Cc, Zs, Zl, Zp and Cf), in ascending order.
constexpr std::array kBlank = {
    Range{0x0080, 0x00A0},   Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},
    Range{0x070F, 0x070F},   Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x1680, 0x1680},
    Range{0x180E, 0x180E},   Range{0x2000, 0x200A},   Range{0x200E, 0x200F},   Range{0x2028, 0x202F},
    Range{0x205F, 0x205F},   Range{0x2061, 0x2064},   Range{0x2066, 0x206F},   Range{0x3000, 0x3000},
    Range{0xFFF9, 0xFFFB},   Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F},
    Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001}, Range{0xE0020, 0xE007F},
};

template <std::size_t N> bool within(const std::array<Range, N>& ranges, char32_t c)
{
    const auto at =
        std::lower_bound(ranges.begin(), ranges.end(), c, [](const Range& r, char32_t v) { return r.last < v; });
    return at != ranges.end() && at->first <= c;
}

Kind kindOf(char32_t c)
{
    if (c < 0x80)
        return c < 0x20 || c == 0x7F || c == '|' ? Kind::Blank : Kind::Itself;
    if (within(kNothing, c))
        return Kind::Nothing;
    return within(kBlank, c) ? Kind::Blank : Kind::Itself;
}

// Pieces of text and what they become.
using Replacement = std::pair<std::string_view, std::string_view>;

// `text` with every piece in `replacements` replaced, in one pass from left to right; the
// stretches between bytes that can begin a piece are copied whole.
std::string replaced(std::string_view text, std::span<const Replacement> replacements)
{
    std::string firstBytes;
    for (const Replacement& r : replacements)
        if (firstBytes.find(r.first.front()) == std::string::npos)
            firstBytes += r.first.front();
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t at = text.find_first_of(firstBytes);
        out.append(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at);
        const auto match = std::find_if(replacements.begin(), replacements.end(),
                                        [&](const Replacement& r) { return text.starts_with(r.first); });
        if (match == replacements.end()) {
            out += text.front();
            text.remove_prefix(1);
        } else {
            out += match->second;
            text.remove_prefix(match->first.size());
        }
    }
    return out;
}

constexpr Replacement kCurrency[] = {{"\xE2\x82\xAC", ""}, {"Euro", ""}, {"EUR", ""}};

} // namespace

std::string withPlainBlanks(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    while (!line.empty()) {
        const auto lead = static_cast<unsigned char>(line.front());
        if (lead < 0x80) { // most of a page: one byte, one character
            out += kindOf(lead) == Kind::Blank ? ' ' : static_cast<char>(lead);
            line.remove_prefix(1);
            continue;
        }
        const Utf8Character c = firstUtf8Character(line);
        if (c.length == 0) {
            out += ' ';
            line.remove_prefix(1);
            continue;
        }
        switch (kindOf(c.codePoint)) {
        case Kind::Itself:
            out.append(line.substr(0, c.length));
            break;
        case Kind::Blank:
            out += ' ';
            break;
        case Kind::Nothing:
            break;
        }
        line.remove_prefix(c.length);
    }
    return out;
}

std::string pageLine(std::string_view line)
{
    // After the invisible characters are gone: "Eu\u200Bro" is "Euro" too.
    const std::string text = replaced(withPlainBlanks(line), kCurrency);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace vemro::tools

// SPDX-License-Identifier: MIT
#include "tools/page_characters.h"
#include "fees/utf8.h"

#include <algorithm>
#include <array>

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

} // namespace vemro::tools

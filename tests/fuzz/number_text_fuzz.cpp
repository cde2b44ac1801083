// SPDX-License-Identifier: MIT
// libFuzzer target for the number text: parsing any text and formatting any double must
// not crash; what parses is made of the accepted characters only; every formatted text
// is short and well formed.

#include "fees/number_text.h"
#include "platform/utf8.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using vemro::Separators;

const Separators kSeparators[] = {
    Separators::fromLocaleStrings(",", "."), Separators::fromLocaleStrings(".", ","),
    Separators::fromLocaleStrings(".", "’"), Separators::fromLocaleStrings(",", "\u202F"),
    Separators::fromLocaleStrings(",", ""),
};

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

std::string utf8(char32_t cp)
{
    std::string s;
    vemro::appendUtf8(s, cp);
    return s;
}

bool startsWithAt(const std::string& text, std::size_t pos, const std::string& what)
{
    return text.compare(pos, what.size(), what) == 0;
}

// Only spaces, signs, digits, "e"/"E" and the decimal separator.
bool madeOfAcceptedCharacters(const std::string& text, const Separators& s)
{
    const std::string decimal = utf8(s.decimal);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '+' || c == '-' || c == 'e' || c == 'E' || (c >= '0' && c <= '9'))
            ++i;
        else if (startsWithAt(text, i, decimal))
            i += decimal.size();
        else
            return false;
    }
    return true;
}

// [-]d{1,3}(<thousands>ddd)*<decimal>dd (any digits when there is no grouping), or [-]d[<decimal>d…]E<exponent>, NAN,
// INF, -INF.
bool wellFormed(const std::string& text, const Separators& s)
{
    if (text == "NAN" || text == "INF" || text == "-INF")
        return true;
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::string decimal = utf8(s.decimal);
    const std::string thousands = s.thousands ? utf8(*s.thousands) : std::string();
    const auto digits = [&](std::size_t n) {
        for (std::size_t k = 0; k < n; ++k, ++i)
            if (i >= text.size() || text[i] < '0' || text[i] > '9')
                return false;
        return true;
    };
    if (text.find('E') != std::string::npos) {
        if (!digits(1))
            return false;
        if (startsWithAt(text, i, decimal)) {
            i += decimal.size();
            if (!digits(1))
                return false;
            while (i < text.size() && text[i] != 'E' && digits(1)) {
            }
        }
        if (i >= text.size() || text[i++] != 'E' || !digits(1))
            return false;
        while (i < text.size() && digits(1)) {
        }
        return i == text.size();
    }
    // Without grouping the integer part has any length; with it, one to three digits lead.
    const std::size_t maxLead = thousands.empty() ? std::string::npos : 3;
    std::size_t lead = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && lead <= maxLead)
        ++i, ++lead;
    if (lead == 0 || lead > maxLead || (lead > 1 && text[i - lead] == '0'))
        return false;
    while (!thousands.empty() && startsWithAt(text, i, thousands)) {
        i += thousands.size();
        if (!digits(3))
            return false;
    }
    if (!startsWithAt(text, i, decimal))
        return false;
    i += decimal.size();
    return digits(2) && i == text.size();
}

void checkFormat(double value, const Separators& s)
{
    const std::string text = vemro::formatAmount(value, s);
    require(text.size() < 80, "formatted text short");
    require(wellFormed(text, s), "formatted text well formed");
}

// Values, not only shapes: a formatted amount reads back within half a hundredth (and the
// rounding of the read value to binary64), and the text of k/100 is k's digits exactly.
void checkValue(double value, std::int64_t k)
{
    const Separators plain = Separators::fromLocaleStrings(",", ""); // no grouping, which parsing does not read
    if (std::isfinite(value) && std::fabs(value) < 1e18) {
        const double back = vemro::parseAmount(vemro::formatAmount(value, plain), plain);
        require(std::fabs(back - value) <= 0.005 + std::fabs(value) * 0x1p-52, "formatted amount reads back");
    }
    k %= std::int64_t{1} << 50; // k / 100 below 2^44, where binary64 is finer than a thousandth
    const std::string digits = std::to_string(k < 0 ? -k : k);
    const std::string padded = std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    const std::string expected =
        (k < 0 ? "-" : "") + padded.substr(0, padded.size() - 2) + "," + padded.substr(padded.size() - 2);
    require(vemro::formatAmount(static_cast<double>(k) / 100, plain) == expected, "k / 100 formats as k's digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Separators& s = kSeparators[data[0] % std::size(kSeparators)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const double value = vemro::parseAmount(text, s);
        require(madeOfAcceptedCharacters(text, s), "parsed text made of accepted characters");
        checkFormat(value, s);
    } catch (const vemro::InvalidNumber&) {
    }
    if (size >= 9) {
        std::uint64_t bits;
        std::memcpy(&bits, data + 1, sizeof bits);
        checkFormat(std::bit_cast<double>(bits), s);
        checkValue(std::bit_cast<double>(bits), static_cast<std::int64_t>(bits));
    }
    return 0;
}

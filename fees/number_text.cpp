// SPDX-License-Identifier: MIT
#include "fees/number_text.h"
#include "fees/fp_guard.h"
#include "platform/utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vemro {
namespace {

constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;
// Stands for the end of the text, which is not a character (a NUL in the text is one).
constexpr char32_t kEndOfText = 0xFFFFFFFE;

// Decodes one UTF-8 code point at `pos` and advances it; kInvalidCodePoint on bad bytes.
char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    const Utf8Character c = firstUtf8Character(text.substr(pos));
    if (c.length == 0) {
        pos = text.size();
        return kInvalidCodePoint;
    }
    pos += c.length;
    return c.codePoint;
}

// The only code point of `text`, or nothing when it has none or more than one.
std::optional<char32_t> singleCodePoint(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t pos = 0;
    const char32_t cp = nextCodePoint(text, pos);
    if (cp == kInvalidCodePoint || pos != text.size())
        return std::nullopt;
    return cp;
}

// Largest power of ten in the extended range (the largest extended value is ~1.19e4932).
constexpr int kMaxExtendedPowerOfTen = 4932;

// The extended value nearest to 10^n, 0 <= n <= kMaxExtendedPowerOfTen.
long double powerOfTen(int n)
{
    // Up to 10^27 the powers are exact in a 64-bit significand.
    static const std::array<long double, 28> exact = [] {
        std::array<long double, 28> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    if (n < static_cast<int>(exact.size()))
        return exact[static_cast<std::size_t>(n)];
    // strtold rounds correctly, and "1e<n>" holds no character that a locale changes.
    // (MinGW's from_chars reads a long double as a double.)
    char text[8] = "1e";
    *std::to_chars(text + 2, text + sizeof text - 1, n).ptr = '\0';
    return std::strtold(text, nullptr);
}

// digits × 10^power in extended precision, with one multiplication or division where the
// power of ten is in the extended range. Beyond it, a huge power means a value far too
// large (digits >= 1), and a tiny one is divided out in steps.
long double scaleByPowerOfTen(long double digits, std::int64_t power)
{
    if (power > kMaxExtendedPowerOfTen)
        return HUGE_VALL;
    if (power >= 0)
        return digits * powerOfTen(static_cast<int>(power));
    std::int64_t n = -power;
    while (n > kMaxExtendedPowerOfTen && digits != 0) {
        digits /= powerOfTen(kMaxExtendedPowerOfTen);
        n -= kMaxExtendedPowerOfTen;
    }
    return digits / powerOfTen(static_cast<int>(std::min<std::int64_t>(n, kMaxExtendedPowerOfTen)));
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

} // namespace

Separators Separators::fromLocaleStrings(std::string_view decimal, std::string_view thousands)
{
    Separators s;
    s.decimal = singleCodePoint(decimal).value_or(U'.');
    if (thousands.empty())
        s.thousands.reset();
    else
        s.thousands = singleCodePoint(thousands).value_or(U',');
    return s;
}

namespace {
std::string invalidNumberText(std::string_view text)
{
    std::string message = "'";
    message.append(text).append("' ist kein gültiger Gleitkommawert");
    return message;
}
} // namespace

InvalidNumber::InvalidNumber(std::string_view text) : std::invalid_argument(invalidNumberText(text))
{
}

double parseAmount(std::string_view text, const Separators& separators)
{
    std::size_t pos = 0;
    char32_t c = 0;
    const auto advance = [&] { c = pos < text.size() ? nextCodePoint(text, pos) : kEndOfText; };
    const auto atEnd = [&] { return c == kEndOfText; };
    advance();

    while (c == U' ')
        advance();
    bool negative = false;
    if (c == U'+' || c == U'-') {
        negative = c == U'-';
        advance();
    }

    // The digits are gathered as one whole number, digits × 10 + digit. Zeros are multiplied
    // in only when a later digit needs them, so that trailing zeros of any number (the field
    // holds 32,767 characters) never leave the extended range on their way; should the whole
    // number leave it, its further digits lie thousands of decimal places below its first
    // and count only as powers of ten.
    long double digits = 0;
    std::int64_t decimals = 0;  // digits after the separator
    std::int64_t unapplied = 0; // trailing digits not yet in `digits`: zeros, or any once saturated
    bool saturated = false, seenSeparator = false, seenMantissa = false;
    for (;; advance()) {
        if (isDigit(c)) {
            const int digit = static_cast<int>(c - U'0');
            decimals += seenSeparator;
            seenMantissa = true;
            if (saturated || (digit == 0 && digits != 0)) {
                ++unapplied;
                continue;
            }
            long double next = digits;
            for (std::int64_t k = 0; k < unapplied && !std::isinf(next); ++k)
                next = next * 10;
            next = next * 10;
            next = next + digit;
            if (std::isinf(next)) {
                saturated = true;
                ++unapplied;
                continue;
            }
            digits = next;
            unapplied = 0;
        } else if (c == separators.decimal && !seenSeparator) {
            seenSeparator = seenMantissa = true;
        } else {
            break;
        }
    }
    if (!seenMantissa)
        throw InvalidNumber(text);

    int exponent = 0;
    if (c == U'E' || c == U'e') {
        advance();
        bool negativeExponent = false;
        if (c == U'+' || c == U'-') {
            negativeExponent = c == U'-';
            advance();
        }
        for (; isDigit(c); advance()) {
            if (exponent >= 500)
                throw InvalidNumber(text);
            exponent = exponent * 10 + static_cast<int>(c - U'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (c == U' ')
        advance();
    if (!atEnd())
        throw InvalidNumber(text);

    double value = 0;
    if (digits != 0) {
        std::int64_t power = exponent - decimals;
        long double whole = digits;
        for (std::int64_t k = 0; k < unapplied && !saturated; ++k)
            whole = whole * 10;
        if (saturated || std::isinf(whole))
            power += unapplied; // the same value, scaled at once
        else
            digits = whole;
        fence(digits);
        const long double scaled = scaleByPowerOfTen(digits, power);
        value = static_cast<double>(scaled);
        fence(value);
        if (std::isinf(value))
            throw InvalidNumber(text);
    }
    return negative ? -value : value;
}

namespace {

// The magnitude of a finite value reduced to 18 significant digits (round half to even):
// d0.d1…d17 × 10^exp10, the digits as characters.
struct SignificantDigits {
    std::array<char, 18> digits{};
    int exp10 = 0;
};

SignificantDigits significantDigits(double value)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = text.find('e'); // always "d.ddddddddddddddddde±x"
    SignificantDigits s;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), s.exp10);
    s.digits[0] = text[0];
    std::copy(text.begin() + 2, text.begin() + static_cast<std::ptrdiff_t>(e), s.digits.begin() + 1);
    return s;
}

// The decimal digits of a whole number of hundredths, at least three and no zero before
// them beyond those, kept in place (amounts are formatted often: no allocation).
class HundredthsDigits {
public:
    // Room before the digits for a carry and the zeros that make three.
    static constexpr std::size_t kLead = 3;

    HundredthsDigits() { buffer_.fill('0'); }
    char& at(std::size_t i) { return buffer_[kLead + i]; }
    void setSize(std::size_t n) { end_ = kLead + n; }
    std::string_view digits() const { return {buffer_.data() + begin_, end_ - begin_}; }

    // Adds one in the last place.
    void roundUp()
    {
        std::size_t i = end_;
        while (i > begin_ && buffer_[i - 1] == '9')
            buffer_[--i] = '0';
        if (i == begin_)
            buffer_[--begin_] = '1';
        else
            ++buffer_[i - 1];
    }

    void trimToThreeOrMore()
    {
        while (end_ - begin_ < 3)
            buffer_[--begin_] = '0';
        while (end_ - begin_ > 3 && buffer_[begin_] == '0')
            ++begin_;
    }

private:
    std::array<char, kLead + 21> buffer_{}; // below 10^18: at most 20 digits of hundredths
    std::size_t begin_ = kLead, end_ = kLead;
};

// The magnitude of `value` rounded as amounts are shown, in hundredths: reduced to 18
// significant digits, then rounded to the second decimal, halves away from zero. For values
// below 10^18.
HundredthsDigits roundedHundredths(double value)
{
    const SignificantDigits s = significantDigits(value);
    HundredthsDigits hundredths;
    // Keep the digits up to the second decimal, rounding the next one half away from zero.
    const int keep = s.exp10 + 3;
    if (keep >= 0) {
        const auto kept = static_cast<std::size_t>(keep);
        for (std::size_t i = 0; i < kept; ++i)
            hundredths.at(i) = i < s.digits.size() ? s.digits[i] : '0';
        hundredths.setSize(kept);
        if (kept < s.digits.size() && s.digits[kept] >= '5')
            hundredths.roundUp();
    }
    hundredths.trimToThreeOrMore();
    return hundredths;
}

// Digits with `decimals` decimals (at least one integer digit before them) grouped in threes
// from the decimal separator, and a "-" before them when `negative`.
std::string grouped(std::string_view digits, bool negative, const Separators& separators, std::size_t decimals = 2)
{
    std::string out;
    if (negative)
        out += '-';
    const std::size_t integerDigits = digits.size() - decimals;
    for (std::size_t i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0 && separators.thousands)
            appendUtf8(out, *separators.thousands);
        out += digits[i];
    }
    appendUtf8(out, separators.decimal);
    out.append(digits.substr(integerDigits));
    return out;
}

} // namespace

std::string formatAmount(double value, const Separators& separators)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    if (std::fabs(value) >= 1e18) {
        std::string out;
        char buf[40];
        // Up to 15 significant digits, from the exact value, trailing zeros dropped.
        const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
        const std::string_view text(buf, static_cast<std::size_t>(end - buf));
        const std::size_t e = text.find('e');
        std::string_view mantissa = text.substr(0, e);
        if (mantissa.front() == '-') {
            out += '-';
            mantissa.remove_prefix(1);
        }
        while (mantissa.back() == '0')
            mantissa.remove_suffix(1);
        if (mantissa.back() == '.')
            mantissa.remove_suffix(1);
        out += mantissa.front();
        if (mantissa.size() > 1) {
            appendUtf8(out, separators.decimal);
            out.append(mantissa.substr(2));
        }
        out += 'E';
        std::string_view exp = text.substr(e + 2); // skip "e+"
        while (exp.size() > 1 && exp.front() == '0')
            exp.remove_prefix(1);
        out.append(exp);
        return out;
    }

    const HundredthsDigits hundredths = roundedHundredths(value);
    const std::string_view digits = hundredths.digits();
    return grouped(digits, std::signbit(value) && digits.find_first_not_of('0') != std::string_view::npos, separators);
}

Cents amountInCents(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        throw std::out_of_range("Betrag zu groß für ganze Cent");
    // As roundedHundredths, in whole numbers: the 18 significant digits D of d0.d1…d17 ×
    // 10^exp10 are D × 10^(exp10 − 17) euro, D ÷ 10^(15 − exp10) cents (exp10 ≤ 14 here),
    // rounded half away from zero.
    const SignificantDigits significant = significantDigits(value);
    std::int64_t digits = 0;
    for (const char d : significant.digits)
        digits = digits * 10 + (d - '0');
    const int divisorPower = 15 - significant.exp10;
    if (divisorPower > 18)
        return Cents(0); // below a thousandth of a cent's half
    std::int64_t divisor = 1;
    for (int i = 0; i < divisorPower; ++i)
        divisor *= 10;
    const std::int64_t cents = roundedQuotient(digits, divisor);
    return Cents(std::signbit(value) ? -cents : cents);
}

std::string fixedDigits(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15 || decimals < 3 || decimals > 17)
        throw std::out_of_range("Betrag oder Stellen außerhalb der festen Schreibweise");
    char buf[48];
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals).ptr;
    std::string digits(static_cast<const char*>(buf), end);
    digits.erase(digits.find('.'), 1);
    return digits;
}

std::string formatFixedDigits(std::string_view digits, int decimals, const Separators& separators)
{
    return grouped(digits, false, separators, static_cast<std::size_t>(decimals));
}

std::string formatCents(Cents amount, const Separators& separators)
{
    const std::int64_t cents = amount.value();
    char buf[24] = "00"; // two zeros before the digits, for the cents of less than a euro
    const std::uint64_t magnitude = cents < 0 ? -static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const char* end = std::to_chars(buf + 2, buf + sizeof buf, magnitude).ptr;
    const auto size = static_cast<std::size_t>(end - (buf + 2));
    const std::string_view digits = size < 3 ? std::string_view(buf + size - 1, 3) : std::string_view(buf + 2, size);
    return grouped(digits, cents < 0, separators);
}

std::int64_t parseHundredths(std::string_view text, const Separators& separators)
{
    constexpr std::int64_t kMaxHundredths = 1'000'000'000'000'000;
    std::int64_t value = 0;
    int decimals = -1; // digits after the separator; -1 before it
    bool digit = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = nextCodePoint(text, pos);
        if (c == separators.decimal && decimals < 0) {
            decimals = 0;
        } else if (isDigit(c) && decimals < 2 && value <= kMaxHundredths) {
            value = value * 10 + static_cast<std::int64_t>(c - U'0');
            digit = true;
            decimals += decimals >= 0;
        } else {
            throw InvalidNumber(text);
        }
    }
    for (int d = std::max(decimals, 0); d < 2; ++d)
        value *= 10;
    if (!digit || value > kMaxHundredths)
        throw InvalidNumber(text);
    return value;
}

std::string euroText(Cents cents, const Separators& separators)
{
    return formatCents(cents, separators) + " €";
}

namespace {

// Hundredths as a number with the decimals it needs: "19", "7,5", "0,25".
std::string formatHundredths(std::int64_t hundredths, const Separators& separators)
{
    std::string out = std::to_string(hundredths / 100);
    std::string decimals = std::to_string(100 + hundredths % 100).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty()) {
        appendUtf8(out, separators.decimal);
        out += decimals;
    }
    return out;
}

} // namespace

std::string formatPercentage(Percentage share, const Separators& separators)
{
    return formatHundredths(share.hundredths(), separators);
}

std::string formatHours(Hours hours, const Separators& separators)
{
    return formatHundredths(hours.hundredths(), separators);
}

std::string percentText(Percentage share, const Separators& separators)
{
    return formatPercentage(share, separators) + " %";
}

std::string formatFraction(Percentage share, const Separators& separators)
{
    const std::int64_t whole = Percentage::whole().hundredths();
    std::string out = std::to_string(share.hundredths() / whole);
    std::string decimals = std::to_string(whole + share.hundredths() % whole).substr(1);
    while (decimals.size() > 2 && decimals.back() == '0')
        decimals.pop_back();
    appendUtf8(out, separators.decimal);
    return out + decimals;
}

} // namespace vemro

// SPDX-License-Identifier: MIT
#pragma once

// Number text: the program's own parsing and formatting of amounts with the decimal and
// thousands separators of the user's locale. Locale-independent by construction: the
// caller hands in the separators; nothing here reads a locale or uses strtod/printf.
// Texts are UTF-8.

#include "fees/money.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vemro {

// The two separator characters, one Unicode code point each; no thousands separator
// means no grouping.
struct Separators {
    char32_t decimal = U'.';
    std::optional<char32_t> thousands = U',';

    // From the locale's separator strings: a decimal separator that is empty or longer
    // than one character becomes "."; a thousands separator longer than one character
    // becomes ","; an empty thousands separator means no grouping.
    static Separators fromLocaleStrings(std::string_view decimal, std::string_view thousands);

    bool operator==(const Separators&) const = default;
};

// The text is not a number by the parsing rules, or its value is too large for binary64.
class InvalidNumber : public std::invalid_argument {
public:
    explicit InvalidNumber(std::string_view text);
};

// Parses a costs text: optional spaces, an optional sign directly before the number,
// digits with at most one decimal separator (a lone separator reads 0), an optional
// exponent ("E"/"e", optional sign, digits; none means 0), optional spaces, the end.
// The digits are gathered into one whole number in extended precision, scaled by the
// power of ten once, then rounded to binary64. Raises InvalidNumber for anything else and
// for values too large for binary64; values too small become 0.
double parseAmount(std::string_view text, const Separators& separators);

// Formats an amount as the patterns "###,#####0.00" and "######,##0.00" do: grouped
// integer part, two decimals (the value first reduced to 18 significant digits, then
// rounded half away from zero), "-" only when the rounded value is not zero; magnitudes
// of 1e18 and more in scientific form ("1,5E18"); "NAN", "INF", "-INF".
std::string formatAmount(double value, const Separators& separators);

// An amount as formatAmount rounds it, in whole cents (the value reduced to 18 significant
// digits, then to two decimals, halves away from zero). Raises std::out_of_range for a value
// that is not finite or whose cents leave ±10^17.
Cents amountInCents(double value);

// The digits of a value's magnitude rounded to `decimals` decimals (3 to 17) from its exact
// binary value, without a separator (1597306.08641 at four decimals: "15973060864"), and
// such digits written as formatAmount writes amounts, grouped, with all those decimals. For
// finite values below 10^15.
std::string fixedDigits(double value, int decimals);
std::string formatFixedDigits(std::string_view digits, int decimals, const Separators& separators);

// Whole cents as formatAmount writes amounts: grouped, two decimals, "-" for a negative one;
// euroText with " €" after them.
std::string formatCents(Cents cents, const Separators& separators);
std::string euroText(Cents cents, const Separators& separators);

// A number with at most two decimals, in hundredths, written with the locale's decimal
// separator and no thousands separators ("19", "7,5", "1234,56" in a German locale): digits,
// at most one separator, at most two digits after it; no sign, blank or exponent. Raises
// InvalidNumber otherwise and beyond 10^15 hundredths.
std::int64_t parseHundredths(std::string_view text, const Separators& separators);

// A percentage as such a number: "19", "7,5", "0,25" (trailing zeros of the decimals
// dropped); percentText with " %" after it.
std::string formatPercentage(Percentage share, const Separators& separators);
std::string percentText(Percentage share, const Separators& separators);
// Hours the same way: "12,5".
std::string formatHours(Hours hours, const Separators& separators);

// A share of the whole (0 to 100 %) as a decimal fraction with at least two decimals: "0.25",
// "0.1234", "1.00".
std::string formatFraction(Percentage share, const Separators& separators);

} // namespace vemro

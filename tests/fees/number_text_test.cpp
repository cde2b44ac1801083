// SPDX-License-Identifier: MIT
// Parsing and formatting of amounts with the locale's separators.

#include "fees/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace vemro;

// The Swiss and French thousands separators each take several bytes in UTF-8, so the tests using
// them fail if a separator is handled as a single char.
const Separators kGerman = Separators::fromLocaleStrings(",", ".");
const Separators kSwiss = Separators::fromLocaleStrings(".", "’");
const Separators kFrench = Separators::fromLocaleStrings(",", "\u202F");

TEST(Separators, EachFallsBackOnItsOwn)
{
    // A text that is not exactly one character falls back by itself, the decimal separator to a
    // point and the thousands separator to a comma, without a look at the other one. Both can
    // therefore end up equal, as with an empty decimal text and "." for thousands. An empty
    // thousands text is no failure: it means no grouping at all.
    const struct {
        const char* decimal;
        const char* thousands;
        Separators expected;
    } cases[] = {
        {",", ".", {U',', U'.'}},    {"", ".", {U'.', U'.'}},         {",,", ".", {U'.', U'.'}},
        {",", "..", {U',', U','}},   {",", "", {U',', std::nullopt}}, {".", "’", {U'.', U'\u2019'}},
        {"\xff", ".", {U'.', U'.'}}, // not UTF-8: no single character
    };
    for (const auto& c : cases)
        EXPECT_EQ(Separators::fromLocaleStrings(c.decimal, c.thousands), c.expected)
            << c.decimal << " / " << c.thousands;
}

TEST(FormatAmount, RoundsAndGroupsInTheGermanLocale)
{
    // A tie rounds away from zero, so 0.125 gives 0,13. 1e15 + 0.125 has 19 digits, though:
    // cutting it to 18 first turns ,125 into ,12, and no tie is left for the step to cents. From
    // 1e18 on the text has an exponent and at most 15 significant digits. A result of zero loses
    // its minus sign, and so does a NaN.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234567.891, "1.234.567,89"},
        {0.005, "0,01"},
        {0.125, "0,13"},
        {2.675, "2,67"}, // the nearest double lies below the half
        {-1234.5, "-1.234,50"},
        {-0.004, "0,00"},
        {-0.0, "0,00"},
        {0, "0,00"},
        {999.995, "1.000,00"},
        {123, "123,00"},
        {999999999999999872.0, "999.999.999.999.999.872,00"}, // the largest double below 1e18
        {1e15 + 0.125, "1.000.000.000.000.000,12"},           // the 18-digit step rounds half to even
        {1e18, "1E18"},
        {-1.5e300, "-1,5E300"},
        {1234567890123456789.0, "1,23456789012346E18"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatAmount(c.value, kGerman), c.text) << c.value;
}

TEST(FormatAmount, UsesAnySeparatorIncludingNonAsciiOrNone)
{
    // Seven integer digits need two separators, which shows that grouping repeats. Without a
    // thousands separator the digits run together, and the exponent form still takes the locale's
    // decimal separator.
    EXPECT_EQ(formatAmount(1234567.5, kSwiss), "1’234’567.50");
    EXPECT_EQ(formatAmount(1234567.5, kFrench), "1\u202F234\u202F567,50");
    EXPECT_EQ(formatAmount(1234567.5, Separators::fromLocaleStrings(",", "")), "1234567,50");
    EXPECT_EQ(formatAmount(2.5e20, kFrench), "2,5E20");
}

struct ParseCase {
    const char* text;
    std::optional<double> value; // none: invalid
};

class ParseAmountGerman : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAmountGerman, AcceptsExactlyTheNumberRules)
{
    const ParseCase& c = GetParam();
    if (!c.value) {
        EXPECT_THROW(parseAmount(c.text, kGerman), InvalidNumber) << c.text;
        return;
    }
    const double v = parseAmount(c.text, kGerman);
    EXPECT_EQ(v, *c.value) << c.text;
    // Negative zero compares equal to zero, so only the sign bit tells whether "-0" and "-," kept
    // their minus.
    EXPECT_EQ(std::signbit(v), std::signbit(*c.value)) << c.text;
}

// Spaces around the number are dropped, tabs are not. A thousands point is refused even where it
// is well placed, as in "10.000". An exponent mark without digits counts as exponent 0, but one
// without a mantissa is invalid. The exponent's own limit lies between 4999 and 5000 whatever its
// sign: "1E-4999" gives 0 while "1E-5000" is refused. The long mantissas sit on both sides of two
// rounding borders, the one above the largest double and the one at half the smallest positive
// double.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAmountGerman,
    testing::Values(ParseCase{"1234567,891", 1234567.891}, ParseCase{"325000", 325000}, ParseCase{"  +12,5  ", 12.5},
                    ParseCase{"-1234,5", -1234.5}, ParseCase{"-0", -0.0}, ParseCase{",", 0}, ParseCase{"-,", -0.0},
                    ParseCase{"5,", 5}, ParseCase{",25", 0.25}, ParseCase{"1E", 1}, ParseCase{"1e+", 1},
                    ParseCase{"1,5E3", 1500}, ParseCase{"15e-1", 1.5}, ParseCase{"1E-400", 0}, ParseCase{"1E400", {}},
                    ParseCase{"1E308", 1e308}, ParseCase{"1,7976931348623158E308", 1.7976931348623157e308},
                    ParseCase{"1,7976931348623159E308", {}}, ParseCase{"2,4703282292062328E-324", 5e-324},
                    ParseCase{"2,4703282292062327E-324", 0}, ParseCase{"1E499", {}}, ParseCase{"0E4999", 0},
                    ParseCase{"1E-4999", 0}, ParseCase{"1E5000", {}}, ParseCase{"1E-5000", {}},
                    ParseCase{"1E05000", {}}, ParseCase{"0,0E0500", 0}, ParseCase{"10.000", {}}, ParseCase{"1.5", {}},
                    ParseCase{"", {}}, ParseCase{"   ", {}}, ParseCase{"-", {}}, ParseCase{"+", {}},
                    ParseCase{"- 5", {}}, ParseCase{"+-5", {}}, ParseCase{"1,2,3", {}}, ParseCase{"\t5", {}},
                    ParseCase{"5\t", {}}, ParseCase{"E5", {}}, ParseCase{"1 000", {}}, ParseCase{"0x10", {}},
                    ParseCase{"1e5,5", {}}, ParseCase{"five", {}}, ParseCase{"5€", {}}, ParseCase{"\xc3", {}}));

TEST(ParseAmount, ANulCharacterIsNotTheEndOfTheText)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL within the length; a plain char pointer would end before it. Cut
    // off there, the first two texts would read as the valid numbers 1e40 and 12.
    EXPECT_THROW(parseAmount("1e40\0"sv, kGerman), InvalidNumber);
    EXPECT_THROW(parseAmount("12\0 "sv, kGerman), InvalidNumber);
    EXPECT_THROW(parseAmount("\0"sv, kGerman), InvalidNumber);
}

TEST(ParseAmount, MalformedUtf8IsNotText)
{
    // A decoder that took overlong forms would see "40" and "4," in the first two texts, both
    // valid numbers here.
    EXPECT_THROW(parseAmount("4\xc0\xb0", kGerman), InvalidNumber);     // an overlong "0"
    EXPECT_THROW(parseAmount("4\xe0\x80\xac", kGerman), InvalidNumber); // an overlong ","
    EXPECT_THROW(parseAmount("4\xed\xa0\x80", kGerman), InvalidNumber); // a surrogate
    EXPECT_EQ(Separators::fromLocaleStrings("\xc0\xae", ",").decimal, U'.');
}

TEST(ParseAmount, ReadsNonAsciiSeparators)
{
    EXPECT_EQ(parseAmount("1234.5", kSwiss), 1234.5);
    // The separator that formatAmount writes between groups is refused on input, so a formatted
    // amount of 1,000 or more does not parse back when the locale groups digits.
    EXPECT_THROW(parseAmount("1’234", kSwiss), InvalidNumber);
    const Separators odd = Separators::fromLocaleStrings("\u066B", "\u066C"); // Arabic
    EXPECT_EQ(parseAmount("12\u066B5", odd), 12.5);
    EXPECT_THROW(parseAmount("12\u066C5", odd), InvalidNumber);
}

TEST(ParseAmount, GathersTheDigitsInExtendedPrecisionFirst)
{
    // 22 digits overflow the 64-bit significand: each of the last digits rounds the whole
    // number, so the result is not the correctly rounded conversion.
    const char text[] = "6199807715950227619747";
    double correctlyRounded = 0;
    // from_chars rounds the whole decimal text once, to the nearest double, and serves as the
    // reference the gathered result must differ from.
    std::from_chars(text, text + sizeof text - 1, correctlyRounded);
    EXPECT_EQ(parseAmount(text, kGerman), 6.1998077159502281e21);
    EXPECT_NE(parseAmount(text, kGerman), correctlyRounded);
}

TEST(ParseAmount, SurvivesTextsBeyondTheExtendedRange)
{
    // 6,000 places exceed the extended range in both directions: a leading 1 overflows, while a 1
    // after that many decimal zeros vanishes to 0 without an error.
    const std::string zeros(6000, '0');
    EXPECT_EQ(parseAmount(zeros, kGerman), 0);
    EXPECT_THROW(parseAmount("1" + zeros, kGerman), InvalidNumber); // overflow while gathering
    EXPECT_EQ(parseAmount("," + zeros + "1", kGerman), 0);
    // 10^4933 is beyond the extended range; the value 1e4931 / 10^4933 is not.
    EXPECT_DOUBLE_EQ(parseAmount(",01" + std::string(4931, '0'), kGerman), 0.01);
}

// The costs field holds 32,767 characters: any of them that denote a value in range read
// as that value's short form does, however many zeros lead, trail or come between.
TEST(ParseAmount, LongTextsInRangeReadAsTheirShortForms)
{
    const double fee = parseAmount("325000", kGerman);
    const auto zeros = [](std::size_t n) { return std::string(n, '0'); };
    // Both texts that fill the field have exactly 32,767 characters: 7 + 32,760 and 32,761 + 6.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"4,930 zeros after the separator", "325000," + zeros(4930)},
        {"the field full of zeros after the separator", "325000," + zeros(32760)},
        {"the field full of leading zeros", zeros(32761) + "325000"},
        {"a digit 5,000 places below the first", "325000," + zeros(5000) + "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAmount(c.text, kGerman), fee) << c.what;
    // Out of range stays out, also where the exponent would scale most of it back.
    EXPECT_THROW(parseAmount("1" + zeros(4940), kGerman), InvalidNumber);
    // The digits alone stand for 3.25E5002. The exponent brings that to 3.25E4503, which the
    // extended range could hold but a double cannot.
    EXPECT_THROW(parseAmount("325" + zeros(5000) + "E-499", kGerman), InvalidNumber);
}

// Whole cents are the amount as it is shown: formatting them gives formatAmount's text,
// halves and the 18-digit reduction included, for fees of every size a statement takes.
TEST(AmountInCents, IsTheAmountAsShown)
{
    std::vector<double> values = {
        0.005, 0.015, 0.125, 2.675, 32605.5, 978.165, 0.0049999999999999999, 1e14 + 0.005, 999999999999999.875,
        0,     1e-300};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 20000; ++i) {
        // Cents and their halves, and values of any bits, from a cent to 10^15 euro.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 1700) / 100 - 2);
        // Flooring to a 200th puts the value on a whole or half cent, where the rounding direction
        // matters. Magnitudes run from 10^-2 to 10^14.99.
        values.push_back(std::floor(magnitude * 200) / 200);
        values.push_back(magnitude * (1 + static_cast<double>(random() % 1000) / 7919));
    }
    for (const double v : values) {
        // The factor of up to about 1.126 can lift the largest magnitudes past 1e15, where
        // amountInCents throws instead of returning cents.
        if (v >= 1e15)
            continue;
        EXPECT_EQ(formatCents(amountInCents(v), kGerman), formatAmount(v, kGerman)) << v;
        // Halves must round away from zero on both sides; rounding them upwards would break this
        // symmetry.
        EXPECT_EQ(amountInCents(-v).value(), -amountInCents(v).value()) << v;
    }
    // 1e15 itself is already out of range. NaN needs its own case because it compares false with
    // any limit.
    for (const double beyond : {1e15, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(amountInCents(beyond), std::out_of_range) << beyond;
}

TEST(Hundredths, ReadAndWrittenWithTheLocalesSeparator)
{
    const struct {
        const char* text;
        std::int64_t hundredths;
    } cases[] = {{"19", 1900}, {"7,5", 750}, {"0,25", 25}, {",5", 50}, {"100", 10000}, {"1234,56", 123456}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseHundredths(c.text, kGerman), c.hundredths) << c.text;
        // The way back through formatPercentage must lose nothing, also where the text drops a
        // trailing zero: 750 is written "7,5" and must read as 750, not 75.
        EXPECT_EQ(parseHundredths(formatPercentage(Percentage(c.hundredths), kGerman), kGerman), c.hundredths)
            << c.text;
    }
    EXPECT_EQ(percentText(Percentage(750), kGerman), "7,5 %");
    EXPECT_EQ(percentText(Percentage(705), kGerman), "7,05 %");
    EXPECT_EQ(formatPercentage(Percentage(1900), kGerman), "19");
    // These rules are stricter than parseAmount's: signs, exponents and surrounding spaces are
    // refused, a lone separator is not zero, and a third decimal is an error instead of being
    // rounded.
    for (const char* bad : {"", ",", "7.5", "7,555", "-1", "+1", "1e2", " 1", "1 ", "1,2,3", "10000000000001"})
        EXPECT_THROW(parseHundredths(bad, kGerman), InvalidNumber) << bad;
}

} // namespace

// SPDX-License-Identifier: MIT
// The range check and the fee interpolation.

#include "fees/fp_guard.h"
#include "fees/honorar.h"
#include "fees/tabelle.h"
#include "fees/table_amounts.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vemro;

constexpr double kMax = std::numeric_limits<double>::max();
const double kQuietNaN = std::numeric_limits<double>::quiet_NaN();
const double kSignallingNaN = std::numeric_limits<double>::signaling_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Table 1 of the store gets `rows` rows; zone 1 minimum in value 2, maximum in value 3.
void useTable(const std::vector<TableRow>& rows)
{
    Tabelle = {};
    int r = 0;
    for (const TableRow& row : rows)
        Tabelle[0][r++] = row;
    TabNr = 1;
    ZeilenZahl = r;
}

// Range check, then the fee for zone 1 at `rate`; the fee, or NaN when out of range.
double feeFor(double costs, int rate = 0, int zone = 0)
{
    AnKost = costs;
    if (costsOutsideTable())
        return std::nan("");
    HonorarBerechnen(zone, rate);
    return Honorar;
}

// Three rows whose slopes differ a lot, so a wrong bracket shows at once.
void useSteepTable()
{
    useTable({{1, 10, 20}, {2, 30, 60}, {3, 1000, 2000}});
}

TEST(RangeCheck, BoundsBelongToTheTableAndAHairBeyondDoesNot)
{
    useSteepTable();
    const struct {
        double costs;
        bool outside;
    } cases[] = {
        {1, false}, {3, false}, {std::nextafter(1.0, 0.0), true}, {std::nextafter(3.0, 4.0), true}, {-5, true},
    };
    for (const auto& c : cases) {
        AnKost = c.costs;
        EXPECT_EQ(costsOutsideTable(), c.outside) << c.costs;
        EXPECT_EQ(KostMin, 1);
        EXPECT_EQ(KostMax, 3);
    }
}

TEST(HonorarBerechnen, BracketsTheCostsBetweenTheRightRows)
{
    useSteepTable();
    const double hairBelowOneBillionth = 1.0 / (1 << 30); // 9.3e-10
    const double hairAboveOneBillionth = 1.0 / (1 << 29); // 1.9e-9
    const struct {
        const char* name;
        double costs;
        double fee;
    } cases[] = {
        {"costs of row 1 take rows 1 and 2", 1, 10},
        {"costs of an inner row take that row from below", 2, 30},
        {"costs of the last row give its fee", 3, 1000},
        {"halfway between rows", 1.5, 20},
        {"a hair under 1e-9 above a row stays below it", 2 + hairBelowOneBillionth, 30 + 20 * hairBelowOneBillionth},
        {"more than 1e-9 above a row moves on", 2 + hairAboveOneBillionth, 30 + 970 * hairAboveOneBillionth},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(feeFor(c.costs), c.fee) << c.name;

    // A row whose costs lie exactly 1e−9 (in extended precision) below the costs still
    // counts as below them: the search goes on past it.
    const double costs = static_cast<double>(1e-9L);
    const double tieRow = static_cast<double>(costs - 1e-9L);
    ASSERT_EQ(static_cast<long double>(tieRow) - costs, -1e-9L);
    FeeTable table{};
    table[0] = {-1, 0, 0};
    table[1] = {tieRow, 10, 10};
    table[2] = {1, 20, 20};
    const FeeInterpolation tie = interpolateFee(table, costs, 0, RatePosition::quarter(0));
    EXPECT_EQ(tie.lowerRow, 1);
    EXPECT_EQ(tie.upperRow, 2);
}

TEST(HonorarBerechnen, RateStepsPickQuartersBetweenMinimumAndMaximum)
{
    useSteepTable();
    const double expected[] = {20, 25, 30, 35, 40}; // minimum 20, maximum 40 at costs 1.5
    for (int rate = 0; rate <= 4; ++rate)
        EXPECT_EQ(feeFor(1.5, rate), expected[rate]) << "rate step " << rate;
}

TEST(HonorarBerechnen, ComputesInExtendedPrecision)
{
    // 1 + (2 − 1) × 14 ÷ 49: the extended quotient rounds once to the double nearest 9/7;
    // plain double arithmetic rounds twice and lands one unit lower.
    useTable({{1, 1, 1}, {50, 2, 2}});
    double nearestNineSevenths = 0;
    const char text[] = "1.28571428571428571428571";
    std::from_chars(text, text + sizeof text - 1, nearestNineSevenths);
    volatile double spacing = 49, distance = 14, one = 1;
    const double plainDouble = (one * distance) / spacing + one;

    EXPECT_EQ(feeFor(15), nearestNineSevenths);
    EXPECT_NE(feeFor(15), plainDouble);

    // The product of fee difference and distance leaves the double range on its way.
    const double tiny = std::numeric_limits<double>::denorm_min(); // an amount, next to 0
    useTable({{tiny, tiny, tiny}, {1e20, 1e300, 1e300}});
    EXPECT_DOUBLE_EQ(feeFor(1e10), 1e290);
}

struct FailureCase {
    const char* name;
    std::vector<TableRow> rows;
    double costs;
    int rate;
};

class FloatingPointFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FloatingPointFailure, RaisesAndKeepsTheOldFee)
{
    const FailureCase& c = GetParam();
    useTable(c.rows);
    Honorar = 1234.5;
    AnKost = c.costs;
    EXPECT_THROW(
        {
            if (!costsOutsideTable())
                HonorarBerechnen(0, c.rate);
        },
        FloatingPointError);
    EXPECT_EQ(Honorar, 1234.5);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FloatingPointFailure,
    testing::Values(FailureCase{"zero_spacing_in_a_table_of_zeros", {{0, 0, 0}, {0, 0, 0}}, 0, 0},
                    FailureCase{"zero_spacing_with_unequal_fees", {{5, 1, 1}, {5, 2, 2}, {6, 3, 3}}, 5, 0},
                    FailureCase{"nan_in_row_1_costs", {{kQuietNaN, 1, 1}, {2, 2, 2}}, 1.5, 0},
                    FailureCase{"nan_in_the_last_rows_costs", {{1, 1, 1}, {kQuietNaN, 2, 2}}, 1.5, 0},
                    // Met by the bracket search's comparison alone: only a signalling compare sees it.
                    FailureCase{"nan_in_an_inner_rows_costs", {{1, 1, 1}, {kQuietNaN, 2, 2}, {3, 3, 3}}, 2.5, 0},
                    FailureCase{"signalling_nan_fee", {{1, kSignallingNaN, 1}, {2, 2, 2}}, 1.5, 0},
                    FailureCase{"overflow_at_the_minimum_fees_rounding",
                                {{1, 0, 0}, {2, kMax, kMax}, {3, kMax, kMax}},
                                2 + 1.0 / (1u << 31),
                                0},
                    FailureCase{"infinite_maximum_times_rate_zero", {{1, 1, 1}, {2, 2, kInf}}, 1.5, 0},
                    FailureCase{"infinite_minus_infinite_fee", {{1, kInf, kInf}, {2, kInf, kInf}}, 1.5, 2}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(RangeCheck, NanInTheLastRowOnlyFailsCostsNotBelowTheFirst)
{
    useTable({{1, 1, 1}, {kQuietNaN, 2, 2}});
    AnKost = 0.5;
    EXPECT_TRUE(costsOutsideTable());
    for (const double costs : {1.0, 1.5, 1e300}) {
        AnKost = costs;
        EXPECT_THROW(costsOutsideTable(), FloatingPointError) << costs;
    }
}

// A quiet NaN or an infinity passes through the arithmetic unseen, and a negative value is
// arithmetic like any other; a fee from such a value is refused, as is one from a table
// whose bounds are no amounts.
TEST(HonorarBerechnen, RefusesAFeeFromValuesThatAreNoAmounts)
{
    const double kNegativeNaN = std::bit_cast<double>(0xfff8000000000123ull);
    const struct {
        const char* name;
        std::vector<TableRow> rows;
        double costs;
        int rate;
    } cases[] = {
        {"a quiet NaN as the lower minimum fee", {{1, kQuietNaN, 1}, {2, 2, 2}}, 1.5, 0},
        {"a negative NaN with a payload", {{1, 1, 1}, {2, kNegativeNaN, 2}}, 1.5, 0},
        {"an infinite maximum fee", {{1, 1, 1}, {2, 2, kInf}}, 1.5, 1},
        {"an infinite last row's costs", {{1, 1, 1}, {2, 2, 2}, {kInf, 3, 3}}, 1e300, 0},
        {"an infinite last row, costs in sound rows", {{1, 1, 1}, {2, 2, 2}, {kInf, 3, 3}}, 1.5, 0},
        {"negative first-row costs", {{-10000, 1, 1}, {2, 2, 2}}, -500, 0},
        {"negative first-row costs, costs in sound rows", {{-10000, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 2.5, 0},
        {"a negative fee", {{1, -1200, 1}, {2, 2, 2}}, 1.5, 0},
        {"a zero fee", {{1, 0, 0}, {2, 2, 2}}, 1.5, 4},
        // The zone's maximum alone broken, with the interpolated fees still positive.
        {"a zero maximum fee in the lower row", {{1, 1, 0}, {2, 2, 2}}, 1.5, 4},
        {"a negative maximum fee in the upper row", {{1, 1, 1}, {2, 2, -0.5}}, 1.5, 1},
    };
    for (const auto& c : cases) {
        useTable(c.rows);
        Honorar = 1234.5;
        AnKost = c.costs;
        ASSERT_FALSE(costsOutsideTable()) << c.name;
        EXPECT_THROW(HonorarBerechnen(0, c.rate), TableValueError) << c.name;
        EXPECT_EQ(Honorar, 1234.5) << c.name;
    }
    // A broken value in another zone's columns is not one the fee comes from.
    useTable({{1, 1, 1, kQuietNaN, -3}, {2, 2, 2, 4, 4}});
    EXPECT_EQ(feeFor(1.5), 1.5);
}

// A table passed in gives its fee as the store's path does, bit for bit, whatever its length
// (here more rows than the store holds), and refuses a broken value as that path does.
TEST(CheckedFee, OnATableOfItsOwn)
{
    std::vector<TableRow> rows;
    for (int r = 0; r < 40; ++r)
        rows.push_back({1000.0 * (r + 1), 100.0 + 9.0 * r / 7, 200.0 + 11.0 * r / 3});
    const FeeInterpolation last = checkedFee(rows, 39876.5, 0, 3);
    EXPECT_EQ(last.lowerRow, 38);
    EXPECT_EQ(last.upperRow, 39);
    EXPECT_EQ(tableBounds(rows).high, 40000);

    rows.resize(kMaxRows);
    useTable(rows);
    for (const double costs : {1000.0, 1500.25, 22222.22, 33000.0})
        for (int rate = 0; rate < 5; ++rate)
            EXPECT_EQ(checkedFee(rows, costs, 0, rate).fee, feeFor(costs, rate)) << costs << ", rate " << rate;
    rows[3][2] = -1;
    EXPECT_THROW(checkedFee(rows, 3500, 0, 4), TableValueError);
}

// The published worked example and its row pair, worked out by hand from the printed
// rows 300,000 € and 350,000 €.
TEST(HonorarBerechnen, PublishedBuildingsRows)
{
    Tabelle = fixture::publishedBuildingsStore();
    selectSection(0);
    ASSERT_EQ(TabNr, 4);
    ASSERT_EQ(ZeilenZahl, 29);
    const struct {
        int zone;
        int rate;
        double fee;
    } cases[] = {
        {2, 0, 32605.50},                                                       // 30,650 + 25,000 × 3,911 / 50,000
        {2, 1, 34497.00}, {2, 2, 36388.50}, {2, 3, 38280.00}, {2, 4, 40171.50}, // 37,643 + 25,000 × 5,057 / 50,000
        {0, 0, 23772.00}, {0, 2, 25664.50}, {0, 4, 27557.00}, {4, 1, 46166.125}, {4, 4, 49004.50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feeFor(325000, c.rate, c.zone), c.fee) << "zone " << c.zone + 1 << " rate " << c.rate;
    EXPECT_EQ(feeFor(25565, 0, 1), 2413);     // row 1, zone II minimum
    EXPECT_EQ(feeFor(1000000, 4, 4), 123582); // an inner row, zone V maximum
    AnKost = 25564;
    EXPECT_TRUE(costsOutsideTable());
}

} // namespace

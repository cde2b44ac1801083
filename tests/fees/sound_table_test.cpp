// SPDX-License-Identifier: MIT
// A table judged once: what it refuses to be, and the fees from it, which are the store's
// path's bit for bit.

#include "fees/sound_table.h"
#include "fees/table_amounts.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using namespace vemro;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SoundTable, RefusesValuesThatAreNoAmountsAndCostsThatDoNotRise)
{
    const struct {
        const char* name;
        std::vector<TableRow> rows;
        int zones;
    } cases[] = {
        {"a NaN fee", {{1, 1, kNaN}, {2, 2, 2}}, 1},
        {"an infinite cost", {{1, 1, 1}, {kInf, 2, 2}}, 1},
        {"a zero fee", {{1, 0, 1}, {2, 2, 2}}, 1},
        {"a negative fee in the last zone", {{1, 1, 1, 1, 1}, {2, 2, 2, 2, -2}}, 2},
        {"costs that repeat", {{1, 1, 1}, {1, 2, 2}}, 1},
        {"costs that fall", {{2, 1, 1}, {1, 2, 2}}, 1},
    };
    for (const auto& c : cases)
        EXPECT_THROW(SoundTable(c.rows, c.zones), TableValueError) << c.name;
    // The values beyond its zones are none of its own.
    const std::vector<TableRow> twoZones = {{1, 1, 1, 1, 1, kNaN}, {2, 2, 2, 2, 2, -1}};
    EXPECT_NO_THROW(SoundTable(twoZones, 2));
    const std::vector<TableRow> oneRow = {{1, 1, 1}};
    EXPECT_THROW(SoundTable(oneRow, 1), std::invalid_argument);
    EXPECT_THROW(SoundTable(twoZones, 6), std::invalid_argument);
}

TEST(SoundTable, GivesTheFeesOfTheTablePassedInAndJudgesItsResults)
{
    std::vector<TableRow> rows;
    for (int r = 0; r < 20; ++r)
        rows.push_back({1000.0 * (r + 1), 100.0 + 9.0 * r / 7, 200.0 + 11.0 * r / 3, 200.0 + 11.0 * r / 3, 300.0 + r});
    const SoundTable table(rows, 2);
    for (const double costs : {1000.0, 1500.25, 12345.67, 20000.0})
        for (int zone = 0; zone < 2; ++zone)
            for (int rate = 0; rate < 5; ++rate)
                EXPECT_EQ(checkedFee(table, costs, zone, RatePosition::quarter(rate)).fee,
                          checkedFee(TableRows(rows), costs, zone, rate).fee)
                    << costs << ", zone " << zone << ", rate " << rate;
    const RatePosition lowest = RatePosition::quarter(0);
    EXPECT_THROW(checkedFee(table, 1500, 2, lowest), std::out_of_range);
    EXPECT_THROW(checkedFee(table, 1500, -1, lowest), std::out_of_range);
    EXPECT_THROW(RatePosition::quarter(5), std::out_of_range);
    EXPECT_THROW(RatePosition::percent(Percentage(10001)), std::out_of_range);

    // Costs a hair above a row still belong below it; over rows a hair apart, that reaches
    // far beyond the upper row's fee, here below zero.
    const std::vector<TableRow> close = {{1, 1000, 1000}, {1 + 1e-12, 1, 1}, {2, 2, 2}};
    EXPECT_THROW(checkedFee(SoundTable(close, 1), 1 + 2e-12, 0, RatePosition::quarter(0)), TableValueError);
}

} // namespace

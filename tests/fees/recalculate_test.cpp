// SPDX-License-Identifier: MIT
// One recalculation from the costs text to the outcome, as the main window and explain run it.

#include "fees/recalculation.h"
#include "fees/sections.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <vector>

namespace {

using namespace vemro;

const Separators kGerman = Separators::fromLocaleStrings(",", ".");
constexpr double kEarlierFee = -7; // what Honorar held before the run
constexpr int kNoKeptZone = -1;

// § 16 (list index 0, table 4) holds the published rows; § 83 (list index 3, table 3, three
// zones) rises by 1,000 € a row; § 65 and § 78 stayed 0, as a table that was never loaded.
TableStore casesStore()
{
    TableStore store = fixture::publishedBuildingsStore();
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 7; ++c)
            store[2][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (r + 1) * 1000.0 * (c + 1);
    return store;
}

TEST(Recalculate, GivesTheOutcomeAndLeavesTheVariablesAsTheWindowShowsThem)
{
    Tabelle = casesStore();
    const FeeTable& buildings = Tabelle[3];
    const struct {
        const char* name;
        int section, zone, rate;
        const char* costs;
        OutcomeKind kind;
        bool costsRead, sectionChosen, rangeChecked;
        int zoneUsed;
        int keptZone; // the zone handed to keepZone, or kNoKeptZone
    } cases[] = {
        {"a fee", 0, 1, 2, "325000", OutcomeKind::Fee, true, true, true, 1, kNoKeptZone},
        {"the costs of the first row", 0, 0, 0, "25565", OutcomeKind::Fee, true, true, true, 0, kNoKeptZone},
        {"below the table", 0, 1, 0, "25564,99", OutcomeKind::OutsideTable, true, true, true, 1, kNoKeptZone},
        {"a thousands point", 0, 1, 0, "325.000", OutcomeKind::InvalidInput, false, false, false, 0, kNoKeptZone},
        {"empty", 0, 1, 0, "", OutcomeKind::InvalidInput, false, false, false, 0, kNoKeptZone},
        {"a table that stayed 0: zero row spacing", 1, 0, 0, "0", OutcomeKind::InvalidInput, true, true, true, 0,
         kNoKeptZone},
        {"no section chosen", -1, 0, 0, "1", OutcomeKind::InvalidInput, true, false, false, 0, kNoKeptZone},
        {"zone 5 in a table of three", 3, 4, 0, "1500", OutcomeKind::Fee, true, true, true, 2, 2},
        {"zone 3 in a table of three", 3, 2, 4, "1500", OutcomeKind::Fee, true, true, true, 2, kNoKeptZone},
        {"zone 4 kept also when the costs are outside", 3, 3, 0, "50000", OutcomeKind::OutsideTable, true, true, true,
         2, 2},
    };
    for (const auto& c : cases) {
        AnKost = 123;
        TabNr = 1;
        ZeilenZahl = 33;
        Honorar = kEarlierFee;
        std::vector<int> kept;
        const Recalculation r =
            recalculate(c.costs, kGerman, c.section, c.zone, c.rate, [&kept](int zone) { kept.push_back(zone); });

        EXPECT_EQ(r.kind(), c.kind) << c.name;
        ASSERT_EQ(r.costs.has_value(), c.costsRead) << c.name;
        ASSERT_EQ(r.table.has_value(), c.sectionChosen) << c.name;
        ASSERT_EQ(r.range.has_value(), c.rangeChecked) << c.name;
        ASSERT_EQ(r.steps.has_value(), c.kind == OutcomeKind::Fee) << c.name;
        EXPECT_EQ(kept, c.keptZone == kNoKeptZone ? std::vector<int>{} : std::vector<int>{c.keptZone}) << c.name;
        // A text that is no number changes nothing; later failures leave the costs read.
        EXPECT_EQ(AnKost, c.costsRead ? *r.costs : 123) << c.name;
        if (c.sectionChosen) {
            const Section& s = kSections.at(static_cast<std::size_t>(c.section));
            EXPECT_EQ(r.table->section, c.section) << c.name;
            EXPECT_EQ(r.table->zoneIndex, c.zoneUsed) << c.name;
            EXPECT_EQ(TabNr, s.tabNr) << c.name;
            EXPECT_EQ(ZeilenZahl, s.rows()) << c.name;
        } else {
            EXPECT_EQ(TabNr, 1) << c.name;
        }
        if (c.rangeChecked) {
            const FeeTable& table = Tabelle[static_cast<std::size_t>(TabNr - 1)];
            EXPECT_EQ(r.range->bounds.low, table[0][0]) << c.name;
            EXPECT_EQ(r.range->bounds.high, table[static_cast<std::size_t>(ZeilenZahl - 1)][0]) << c.name;
            EXPECT_EQ(r.range->outside, c.kind == OutcomeKind::OutsideTable) << c.name;
        }
        // Only a fee changes Honorar; a failure keeps the earlier one.
        EXPECT_EQ(Honorar, c.kind == OutcomeKind::Fee ? r.steps->fee : kEarlierFee) << c.name;
    }

    // The fee is the interpolation's between the rows that bracket the costs.
    const FeeInterpolation first = *recalculate("25565", kGerman, 0, 0, 0).steps;
    EXPECT_EQ(first.lowerRow, 0);
    EXPECT_EQ(first.upperRow, 1);
    EXPECT_EQ(first.fee, buildings[0][1]);
    const FeeInterpolation inner = *recalculate("325000", kGerman, 0, 1, 4).steps;
    EXPECT_LT(buildings[static_cast<std::size_t>(inner.lowerRow)][0], 325000);
    EXPECT_GE(buildings[static_cast<std::size_t>(inner.upperRow)][0], 325000);
    EXPECT_EQ(inner.fee, inner.maxFee);
    EXPECT_EQ(inner.maxColumn, 4);
}

// The cases a user met with a patched copy of the samples: a value that is no amount gives
// no fee, in the window as in explain, and the fee shown before stays in Honorar.
TEST(Recalculate, GivesNoFeeFromATableValueThatIsNoAmount)
{
    TableStore samples{};
    readTables(VEMRO_SAMPLE_DATA_FILE, samples);
    const Separators plain = Separators::fromLocaleStrings(".", ",");
    constexpr int kStructural = 1; // § 65: table 1
    const double quietNaN = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        int row, column; // from 0, in table 1
        double value;
        int zone, rate;
        const char* costs;
    } cases[] = {
        {"a quiet NaN as row 5's zone 2 minimum", 4, 3, quietNaN, 1, 0, "22000"},
        {"a negative NaN with a payload", 4, 3, std::bit_cast<double>(0xfff8000000000123ull), 1, 0, "22000"},
        {"an infinite zone 2 maximum, Viertelsatz", 4, 4, inf, 1, 1, "22000"},
        {"an infinite zone 2 maximum, Vollsatz", 4, 4, inf, 1, 4, "22000"},
        {"infinite last-row costs, above row 32", 32, 0, inf, 1, 0, "99000000"},
        {"infinite last-row costs, far above", 32, 0, inf, 1, 0, "1e300"},
        {"negative first-row costs", 0, 0, -10000, 0, 0, "-500"},
        {"a negative first-row fee", 0, 1, -1200, 0, 0, "11000"},
    };
    for (const auto& c : cases) {
        Tabelle = samples;
        ASSERT_NE(recalculate(c.costs, plain, kStructural, c.zone, c.rate).kind(), OutcomeKind::InvalidInput) << c.name;
        Tabelle[0][static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = c.value;
        Honorar = kEarlierFee;
        EXPECT_EQ(recalculate(c.costs, plain, kStructural, c.zone, c.rate).kind(), OutcomeKind::InvalidInput) << c.name;
        EXPECT_EQ(Honorar, kEarlierFee) << c.name;
    }
}

} // namespace

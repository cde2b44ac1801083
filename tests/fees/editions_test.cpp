// SPDX-License-Identifier: MIT
// The built-in editions: their services, and fees from their tables worked out by hand from
// the rows the law prints, through the interpolation every fee takes.

#include "fees/edition_phases.h"
#include "fees/editions.h"
#include "fees/honorar.h"
#include "fees/zone_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using namespace vemro;

// Searches the year's services in turn for the key. The reference returned points into the
// edition's own list, so it is good only as long as that list lives.
const editions::Service& service(int year, std::string_view key)
{
    for (const editions::Service& s : editions::edition(year).services)
        if (s.key == key)
            return s;
    // A key the year does not have ends the test with an exception naming it. The key is copied
    // into a string because the exception takes no string_view.
    throw std::out_of_range(std::string(key));
}

TEST(Editions, FeesFromTheirTablesAsWorkedOutByHand)
{
    // q counts quarter steps from the zone's lower fee (0) to its upper fee (4). p takes
    // hundredths of a percent, so p(1250) is 12.5 %.
    const auto q = &RatePosition::quarter;
    const auto p = [](int hundredths) { return RatePosition::percent(Percentage(hundredths)); };
    // A fee can need two interpolations, first between rows for the costs, then between the zone's
    // two fees for the rate. At 262 500 the Wärmeschutz row does both: the costs give 2 042 and 2
    // 417.5, and half the distance of 375.5 added to 2 042 is 2 229.75.
    const struct {
        int year;
        const char* service;
        double costs;
        int zone;          // item index, from 0
        RatePosition rate; // from the zone's lower to its upper fee
        double fee;
        const char* how;
    } cases[] = {
        {2021, "gebaeude", 25000, 2, q(0), 4339, "zone III's lower fee in the first row"},
        {2021, "gebaeude", 30000, 2, q(0), 5102, "halfway between 4 339 at 25 000 and 5 865 at 35 000"},
        {2021, "gebaeude", 25000, 2, q(1), 4607.25, "a quarter from 4 339 to 5 412"},
        {2021, "gebaeude", 25000000, 4, q(4), 3053358, "zone V's upper fee in the last row"},
        {2013, "gebaeude", 30000, 2, q(0), 5102, "2013 prints the same table"},
        {2021, "bauakustik", 250000, 2, q(4), 2625, "the third and last zone's upper fee"},
        {2021, "bauakustik", 25000000, 0, q(2), 38221, "halfway from 35 585 to 40 857"},
        {2009, "tragwerk", 10226, 0, q(0), 1119, "the first row of § 50"},
        {2009, "waermeschutz", 377823, 1, q(0), 799, "halfway between 686 and 912"},
        {2009, "gebaeude", 25564594, 4, q(4), 2541160, "the last row of § 34"},
        {2021, "tragwerk", 12500, 0, q(0), 1736, "halfway between 1 461 and 2 011"},
        {2021, "tragwerk", 15000000, 4, q(4), 989699, "the last row of § 52"},
        {2021, "waermeschutz", 262500, 1, q(2), 2229.75, "halfway between 2 042 and 2 417.5"},
        {2013, "tragwerk", 10000, 2, q(4), 2575, "zone III's Höchstsatz in the first row"},
        {2013, "waermeschutz", 25000000, 0, q(0), 26056, "the last row's first fee"},
        {2013, "bauakustik", 250000, 1, q(1), 2059.75, "a quarter from 1 985 to 2 284"},
        {2009, "bauakustik", 300000, 2, q(4), 2961, "the second row of Anlage 1 Nr. 1.3.3"},
        {2009, "gebaeude", 30000, 0, q(0), 2558, "the second row of § 34"},
        {2021, "gebaeude", 25000, 2, p(3000), 4660.9, "30 % of the way from 4 339 to 5 412"},
        {2021, "gebaeude", 25000, 2, p(1250), 4473.125, "12.5 %: 4 339 + 0.125 × 1 073"},
        {2021, "gebaeude", 25000, 2, p(2500), 4607.25, "25 % is the quarter step"},
        {2021, "bauakustik", 250000, 2, p(4000), 2420.4, "the third zone, 40 % from 2 284 to 2 625"},
        {2009, "tragwerk", 10226, 0, p(1000), 1137.6, "10 % from 1 119 to 1 305"},
        {2021, "gebaeude", 25000, 2, p(10000), 5412, "100 % is the upper fee"},
    };
    for (const auto& c : cases) {
        const editions::Service& s = service(c.year, c.service);
        // The bounds belong to the table: costs of exactly 25 000 or 25 000 000, the first and
        // last rows, must count as inside. A row that fails here stops the test before its fee is
        // asked for.
        ASSERT_FALSE(costsOutside(c.costs, tableBounds(s.table.rows()))) << c.how;
        // The doubles are compared exactly, without a tolerance, so a result that differs from 4
        // 660.9 in its last bit fails.
        EXPECT_EQ(checkedFee(s.table, c.costs, c.zone, c.rate).fee, c.fee)
            << c.year << " " << c.service << ": " << c.how;
    }
}

// Each service's phases share the whole fee among them, the interiors' too; 2009 kept 2002's.
TEST(Editions, TheirPhasesShareTheWholeFee)
{
    for (const int year : editions::kYears)
        for (const editions::Service& s : editions::edition(year).services)
            for (const bool interiors : {false, true}) {
                const std::span<const WorkPhase> phases = editions::phasesOf(year, s.key, interiors);
                // Only buildings have a second list for interiors. For the other services the
                // answer must be empty, and the sum is skipped because it would be 0.
                if (interiors && s.key != "gebaeude") {
                    EXPECT_TRUE(phases.empty()) << year << " " << s.key;
                    continue;
                }
                // The shares are added as whole hundredths of a percent, so the sum must meet 100
                // % exactly, with no rounding to hide a wrong share.
                Percentage sum(0);
                for (const WorkPhase& p : phases)
                    sum = Percentage(sum.hundredths() + p.share.hundredths());
                EXPECT_EQ(sum, Percentage::whole()) << year << " " << s.key << (interiors ? " interiors" : "");
            }
    EXPECT_EQ(editions::phasesOf(2021, "bauakustik", false).size(), 7u);
    // A sum of 100 % cannot tell one year's list from another's. The fifth share can: 40 % for
    // Tragwerk in 2013, 42 % in 2009.
    EXPECT_EQ(editions::phasesOf(2013, "tragwerk", false)[4].share, Percentage(4000));
    EXPECT_EQ(editions::phasesOf(2009, "tragwerk", false)[4].share, Percentage(4200));
    EXPECT_EQ(editions::phasesOf(2021, "gebaeude", true)[4].share, Percentage(3000));
}

TEST(Editions, TheirServicesAndWhereTheirTablesEnd)
{
    for (const int year : editions::kYears) {
        const editions::Edition& e = editions::edition(year);
        EXPECT_EQ(e.year, year);
        for (const editions::Service& s : e.services) {
            // The number of zones limits the zone index a caller may pass: 0 to 2 for Bauakustik,
            // 0 to 4 for the others.
            EXPECT_EQ(s.table.zones(), s.key == "bauakustik" ? 3 : 5) << year << " " << s.key;
            // No fee below the first row or above the last: the law extrapolates none.
            const TableBounds bounds = tableBounds(s.table.rows());
            // nextafter gives the neighbouring double, the smallest possible step out of the
            // table. With the fees tested on the edge rows themselves, this pins the limit to the
            // row's exact value.
            EXPECT_TRUE(costsOutside(std::nextafter(bounds.low, 0.0), bounds)) << year << " " << s.key;
            EXPECT_TRUE(costsOutside(std::nextafter(bounds.high, 1e300), bounds)) << year << " " << s.key;
        }
    }
    EXPECT_EQ(service(2021, "gebaeude").section, "§ 35");
    EXPECT_EQ(service(2009, "gebaeude").name, "Gebäude und raumbildende Ausbauten");
    EXPECT_EQ(service(2013, "gebaeude").table.rows().size(), 20u);
    EXPECT_EQ(service(2009, "tragwerk").table.rows().size(), 33u);
    // A year that is not built in throws; it does not fall back to the nearest edition.
    EXPECT_THROW(editions::edition(2002), std::out_of_range);
}

// Buildings' and interiors' six criteria reach 42 points each; the zones' bounds as the law
// draws them.
TEST(Editions, TheZoneByPoints)
{
    for (const bool interiors : {false, true}) {
        int most = 0;
        for (const editions::ZoneCriterion& c : editions::zoneCriteria(interiors))
            most += c.maximum;
        // 42 is also the highest score zoneForPoints accepts. If the criteria's maxima grew
        // without it, a building with full points would throw.
        EXPECT_EQ(most, 42) << interiors;
    }
    // Each zone appears with its first and last score, so a bound moved by one point fails: 18 is
    // still index 1, zone II, and 19 is already index 2.
    const std::pair<int, int> bounds[] = {{0, 0},  {10, 0}, {11, 1}, {18, 1}, {19, 2},
                                          {26, 2}, {27, 3}, {34, 3}, {35, 4}, {42, 4}};
    for (const auto& [points, zone] : bounds)
        EXPECT_EQ(editions::zoneForPoints(points), zone) << points;
    // Scores outside 0 to 42 are refused, not drawn to the nearest zone.
    EXPECT_THROW(editions::zoneForPoints(43), std::out_of_range);
    EXPECT_THROW(editions::zoneForPoints(-1), std::out_of_range);
}

} // namespace

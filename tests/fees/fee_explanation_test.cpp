// SPDX-License-Identifier: MIT
// The fee's path as explain, the statement's window and its PDF write it: the rows, both
// interpolations and the rate step, or the window's message.

#include "fees/statement_calculation.h"
#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace vemro;

// One input as the window holds it, with what its explanation must contain. The costs stay text
// because reading them is part of what is tested.
struct ExplainCase {
    const char* name;
    // Item indices from 0: section 0 is § 16, zone 2 is Honorarzone III, and rate counts quarter
    // steps, so 2 is the Mittelsatz.
    int section, zone, rate;
    const char* costs;
    bool feeFound;
    std::vector<const char*> lines; // each must stand in the explanation
};

TEST(ExplainedFee, WritesOutHowTheWindowFindsTheFee)
{
    // The calculation is handed no table and reads this global one, so each test that uses it
    // fills it before calculating.
    Tabelle = fixture::publishedBuildingsStore();
    const Separators german = Separators::fromLocaleStrings(",", ".");
    // Two different messages are told apart here: 1000 is a number but lies below the first row's
    // 25.565,00 €, while "10.000" is refused as input. Costs of 0 against a table of zeros also
    // count as invalid input, not as a fee of 0.
    const ExplainCase cases[] = {
        {"the published worked example",
         0,
         2,
         0,
         "325000",
         true,
         {"Leistung:            § 16 - Gebäude (Tabelle 4), Honorarzone III, Mindestsatz",
          "  Zeile 11: 300.000,00 €   von 30.650,00 €   bis 37.643,00 €",
          "  Zeile 12: 350.000,00 €   von 34.561,00 €   bis 42.700,00 €",
          "  30.650,00 € + 25.000,00 € × 3.911,00 € / 50.000,00 € = 32.605,50 €",
          "  37.643,00 € + 25.000,00 € × 5.057,00 € / 50.000,00 € = 40.171,50 €", "Honorar: 32.605,50 €"}},
        {"a rate step between",
         0,
         2,
         2,
         "325000",
         true,
         {"Satz: Mittelsatz, 50,00 % des Abstands vom Mindest- zum Vollsatz:",
          "  32.605,50 € + 0,50 × (40.171,50 € − 32.605,50 €) = 36.388,50 €", "Honorar: 36.388,50 €"}},
        {"costs of the first row", 0, 1, 0, "25565", true, {"  Zeile 1: 25.565,00 €", "Honorar: 2.413,00 €"}},
        {"out of range",
         0,
         0,
         0,
         "1000",
         false,
         {"Anrechenbare Kosten ausserhalb des Tabellenbereichs !", "(die Tabelle reicht von 25.565,00 €"}},
        {"not a number", 0, 0, 0, "10.000", false, {"Ungültige Eingabe"}},
        {"a table that stayed 0", 1, 0, 0, "0", false, {"Ungültige Eingabe"}},
    };
    for (const ExplainCase& c : cases) {
        const StatementCalculation e =
            calculateStatement({c.section, c.zone, RatePosition::quarter(c.rate), c.costs}, {}, german);
        EXPECT_EQ(e.feeFound(), c.feeFound) << c.name;
        // Each line is searched for anywhere in the text, so further lines and their order do not
        // matter, but the spacing within a line does.
        for (const char* line : c.lines)
            EXPECT_NE(e.text.find(line), std::string::npos) << c.name << ": no \"" << line << "\" in\n" << e.text;
    }
}

// Zone index 4 is asked of a section with only three zones; the calculation must take the third
// and name it in the text.
TEST(ExplainedFee, KeepsTheThreeZoneSectionAtZoneThreeAsTheWindowDoes)
{
    // Clears what another test left, so that only the table filled below can supply a fee.
    Tabelle = {};
    // Section index 3 reads Tabelle[2]; the two numberings differ. Column 0 holds the costs and
    // each further column a larger multiple of them, so a wrong column shows in the fee: column 5
    // gives 9,000 at costs of 1,500, column 4 would give 7,500.
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 7; ++c)
            Tabelle[2][r][c] = (r + 1) * 1000.0 * (c + 1);
    const StatementCalculation e =
        calculateStatement({3, 4, RatePosition::quarter(0), "1500"}, {}, Separators::fromLocaleStrings(",", "."));
    EXPECT_NE(e.text.find("Honorarzone III"), std::string::npos) << e.text;
    EXPECT_NE(e.text.find("Honorar: 9.000,00 €"), std::string::npos) << e.text; // value 6: 6,000 + 500 × 6,000 / 1,000
}

// The blend as printed, redone by hand: its operands may carry more decimals, so that the
// arithmetic a reader redoes gives the printed fee, at every rate and any costs.
TEST(ExplainedFee, TheBlendAsPrintedGivesThePrintedFee)
{
    // "  1,597,306.094 € + 0.75 × (1,739,288.604 € − 1,597,306.094 €) = 1,703,792.98 €"
    const auto blendLine = [](const std::string& path) {
        // The blend is the first indented line after the one starting with "Satz: ". The 3 skips
        // the line break and both spaces, so the result begins with the first amount's digits.
        const std::size_t satz = path.find("\nSatz: ");
        const std::size_t start = path.find("\n  ", satz) + 3;
        return path.substr(start, path.find('\n', start) - start);
    };
    // Scaled by 10,000 and by extra decimals, the amounts are kept in 128 bits. __extension__
    // keeps pedantic builds from warning about the non-standard type.
    __extension__ using Wide = __int128;
    // An amount's digits and decimals ("1,597,306.094 €": 1597306094, 3).
    const auto amount = [](const std::string& text, std::size_t& at) {
        Wide digits = 0;
        // -1 means no decimal point yet; the point sets it to 0, and only digits after that are
        // counted. This reads the point as decimal and skips commas, so it fits only text written
        // with the default separators.
        int decimals = -1;
        for (; at < text.size() && text[at] != ' '; ++at) {
            if (text[at] == '.')
                decimals = 0;
            else if (text[at] != ',') {
                digits = digits * 10 + (text[at] - '0');
                decimals += decimals >= 0;
            }
        }
        at += 5; // " € " and the next sign's first byte
        return std::pair{digits, decimals};
    };
    const editions::Edition& edition = editions::edition(2021);
    // Both counts are checked at the end, so that the test cannot pass by having compared nothing.
    int checked = 0, widened = 0;
    for (const editions::Service& service : edition.services)
        for (double costs = service.table.rows().front()[0]; costs < service.table.rows().back()[0];
             costs = costs * 1.0173 + 0.37)
            for (const RatePosition rate : {RatePosition::quarter(1), RatePosition::quarter(2),
                                            RatePosition::quarter(3), RatePosition::percent(Percentage(1234))}) {
                char text[32];
                std::snprintf(text, sizeof text, "%.2f", costs);
                // The service is passed directly. Zone index 1 exists in the three-zone and the
                // five-zone tables alike, so one input serves every service.
                const StatementCalculation c =
                    calculateEditionStatement(edition, service, {0, 1, rate, text}, std::nullopt, Separators{});
                ASSERT_TRUE(c.feeFound()) << text;
                const std::string line = blendLine(c.path);
                std::size_t at = 0;
                const auto [min, minDecimals] = amount(line, at);
                // Skips the rate as printed; the exact share is taken from the rate position
                // below.
                at = line.find("(", at) + 1;
                const auto [max, maxDecimals] = amount(line, at);
                at = line.find("= ", at) + 2;
                const auto [fee, feeDecimals] = amount(line, at);
                // Only with equal decimals do both digit strings count the same unit and may be
                // subtracted.
                ASSERT_EQ(minDecimals, maxDecimals) << line;
                ASSERT_EQ(feeDecimals, 2) << line;
                // One cent in the unit of the blend below: 10,000 for the rate's hundredths of a
                // percent, times ten for each decimal beyond two. With three decimals it is
                // 100,000.
                Wide cent = 10'000;
                for (int d = 2; d < minDecimals; ++d)
                    cent *= 10;
                // For the line quoted above: 1597306094 × 10,000 + 7500 × 141982510 =
                // 17037929765000. Divided by 100,000 that is 170379297.65, rounded 170379298, the
                // printed 1,703,792.98.
                const Wide blended = min * 10'000 + rate.share().hundredths() * (max - min);
                // Standard streams cannot print a 128-bit integer, so the two are compared as a
                // condition and the line itself is shown on failure.
                EXPECT_TRUE(roundedQuotient(blended, cent) == fee) << line;
                ++checked;
                widened += minDecimals > 2;
            }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(widened, 0) << "no blend needed more decimals: the case this test is for was not met";
}

} // namespace

// SPDX-License-Identifier: MIT
// The fee's path as explain, the statement's window and its PDF write it: the rows, both
// interpolations and the rate step, or the window's message.

#include "fees/statement_calculation.h"
#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vemro;

struct ExplainCase {
    const char* name;
    int section, zone, rate;
    const char* costs;
    bool feeFound;
    std::vector<const char*> lines; // each must stand in the explanation
};

TEST(ExplainedFee, WritesOutHowTheWindowFindsTheFee)
{
    Tabelle = fixture::publishedBuildingsStore();
    const Separators german = Separators::fromLocaleStrings(",", ".");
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
        for (const char* line : c.lines)
            EXPECT_NE(e.text.find(line), std::string::npos) << c.name << ": no \"" << line << "\" in\n" << e.text;
    }
}

TEST(ExplainedFee, KeepsTheThreeZoneSectionAtZoneThreeAsTheWindowDoes)
{
    Tabelle = {};
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 7; ++c)
            Tabelle[2][r][c] = (r + 1) * 1000.0 * (c + 1);
    const StatementCalculation e =
        calculateStatement({3, 4, RatePosition::quarter(0), "1500"}, {}, Separators::fromLocaleStrings(",", "."));
    EXPECT_NE(e.text.find("Honorarzone III"), std::string::npos) << e.text;
    EXPECT_NE(e.text.find("Honorar: 9.000,00 €"), std::string::npos) << e.text; // value 6: 6,000 + 500 × 6,000 / 1,000
}

} // namespace

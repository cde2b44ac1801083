// SPDX-License-Identifier: MIT
// The data tool's check of a table store: the typos people make are found where they are,
// and no sound table is called wrong.

#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"
#include "tools/tables/data_check.h"
#include "tools/tables/table_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemro;
using namespace vemro::tools;

// The texts of checkTable's findings.
std::vector<std::string> findingsOf(int tabNr, const FeeTable& table, int rows)
{
    std::vector<std::string> texts;
    for (const TableFinding& finding : checkTable(tabNr, table, rows))
        texts.push_back(finding.text);
    return texts;
}

TableStore sampleStore()
{
    TableStore samples{};
    readTables(VEMRO_SAMPLE_DATA_FILE, samples);
    return samples;
}

// The CSV heading of value `column` of a row: "kosten", "z1_von", …
std::string heading(int column)
{
    std::vector<std::string> fields;
    std::istringstream header{std::string(kCsvHeader)};
    for (std::string field; std::getline(header, field, ',');)
        fields.push_back(field);
    return fields.at(static_cast<std::size_t>(column + 1));
}

double number(const std::string& digits)
{
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// What a slip of the hand makes of `value` as typed: each digit left out, each digit typed
// twice, a minus before it, and, for four digits and more, a thousands point, which the plain
// CSV form reads as a decimal point (1.010 is 1.01).
std::vector<double> typos(double value)
{
    const std::string digits = csvValue(value);
    std::vector<double> made = {-value};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        made.push_back(number(digits.substr(0, i) + digits.substr(i + 1)));
        made.push_back(number(digits.substr(0, i + 1) + digits.substr(i)));
    }
    if (digits.size() >= 4)
        made.push_back(value / 1000);
    std::erase(made, value);
    return made;
}

// The kinds of finding that say which value is wrong, as against a rule between two values
// (a zone's maximum and the next one's minimum) that names both.
bool namesAValue(const std::string& finding)
{
    return finding.find("passt nicht") != std::string::npos || finding.find("passen nicht") != std::string::npos ||
           finding.find("nicht größer als") != std::string::npos || finding.find("Wert ") != std::string::npos;
}

// A table to check with its name and zones.
struct NamedTable {
    std::string name;
    std::vector<TableRow> rows;
    int zones;
};

// A store's four tables.
std::vector<NamedTable> storeTables(const TableStore& store)
{
    std::vector<NamedTable> tables;
    for (int t = 0; t < kTableCount; ++t)
        tables.push_back(
            {tableName(t + 1), {store[t].begin(), store[t].begin() + kTableShapes[t].rows}, kTableShapes[t].zones()});
    return tables;
}

std::vector<NamedTable> bundledTables()
{
    TableStore bundled{};
    readTables(VEMRO_BUNDLED_DATA_FILE, bundled);
    return storeTables(bundled);
}

// The built-in editions' twelve tables.
std::vector<NamedTable> editionTables()
{
    std::vector<NamedTable> tables;
    for (const int year : editions::kYears)
        for (const editions::Service& s : editions::edition(year).services)
            tables.push_back({std::to_string(year) + " " + std::string(s.key),
                              {s.table.rows().begin(), s.table.rows().end()},
                              s.table.zones()});
    return tables;
}

std::vector<NamedTable> joined(std::vector<NamedTable> a, const std::vector<NamedTable>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CheckTables, FindsEveryDigitLostOrDoubledAStrayMinusAndAThousandsPoint)
{
    const TableStore samples = sampleStore();
    ASSERT_TRUE(checkTables(samples).empty());
    int planted = 0;
    std::vector<std::string> missed;
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c)
                for (const double typo : typos(samples[t][r][c])) {
                    TableStore store = samples;
                    store[t][r][c] = typo;
                    ++planted;
                    const std::string cell =
                        tableName(t + 1) + ", Zeile " + std::to_string(r + 1) + ", " + heading(c) + " (";
                    bool named = false, elsewhere = false;
                    for (const std::string& finding : checkTables(store)) {
                        named = named || finding.starts_with(cell);
                        elsewhere = elsewhere || (namesAValue(finding) && !finding.starts_with(cell));
                    }
                    if (!named || elsewhere)
                        missed.push_back(cell + csvValue(samples[t][r][c]) + " as " + csvValue(typo) +
                                         "): " + (named ? "another value named as well" : "not named"));
                }
    EXPECT_GT(planted, 3600);
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(missed.size(), 20); ++i)
        shown += missed[i] + "\n";
    EXPECT_TRUE(missed.empty()) << missed.size() << " of " << planted << " typos not found where they are:\n" << shown;
}

// What a hand makes of a fee as typed, that moves it by more than 5 %: each digit typed as
// another, and each two neighbouring digits swapped.
std::vector<double> wrongDigits(double value)
{
    const std::string digits = csvValue(value);
    std::vector<double> made;
    const auto take = [&](const std::string& typed) {
        if (typed.front() != '0' && std::abs(number(typed) / value - 1) > 0.05)
            made.push_back(number(typed));
    };
    for (std::size_t i = 0; i < digits.size(); ++i)
        for (char d = '0'; d <= '9'; ++d)
            if (d != digits[i])
                take(digits.substr(0, i) + d + digits.substr(i + 1));
    for (std::size_t i = 0; i + 1 < digits.size(); ++i)
        if (digits[i] != digits[i + 1])
            take(digits.substr(0, i) + digits[i + 1] + digits[i] + digits.substr(i + 2));
    return made;
}

// Each typo `make` makes of each value from column `firstColumn` on, planted alone in each
// table (each sound itself): the typos not named at their own cell, or named with another
// finding that `counts` elsewhere.
struct Planting {
    int planted = 0;
    std::vector<std::string> missed;
    std::string shown() const
    {
        std::string text =
            std::to_string(missed.size()) + " of " + std::to_string(planted) + " typos not found where they are:\n";
        for (std::size_t i = 0; i < std::min<std::size_t>(missed.size(), 30); ++i)
            text += missed[i] + "\n";
        return text;
    }
};

Planting plantInEachCell(const std::vector<NamedTable>& tables, int firstColumn, std::vector<double> (*make)(double),
                         const std::function<bool(const std::string&)>& counts)
{
    const RateWords words{"unten", "oben"};
    Planting planting;
    for (const NamedTable& table : tables) {
        EXPECT_TRUE(checkRows(table.name, table.rows, table.zones, words).empty()) << table.name;
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            for (int c = firstColumn; c < 1 + 2 * table.zones; ++c)
                for (const double typo : make(table.rows[r][static_cast<std::size_t>(c)])) {
                    std::vector<TableRow> rows = table.rows;
                    rows[r][static_cast<std::size_t>(c)] = typo;
                    ++planting.planted;
                    bool named = false, elsewhere = false;
                    for (const TableFinding& finding : checkRows(table.name, rows, table.zones, words)) {
                        const bool here = finding.row == static_cast<int>(r) &&
                                          finding.text.find(", " + heading(c) + " (") != std::string::npos;
                        named = named || here;
                        elsewhere = elsewhere || (counts(finding.text) && !here);
                    }
                    if (!named || elsewhere)
                        planting.missed.push_back(table.name + ", Zeile " + std::to_string(r + 1) + ", " + heading(c) +
                                                  ": " + csvValue(table.rows[r][static_cast<std::size_t>(c)]) + " as " +
                                                  csvValue(typo) + ": " +
                                                  (named ? "another value named as well" : "not named"));
                }
    }
    return planting;
}

// The same slips in the law's own tables, which bend where the law has them bend (the 2013
// and 2021 Wärmeschutz table at 1 000 000 €, the 2009 Gebäude table's fee per euro rising in
// places): the bundled 2002 tables and the built-in editions are sound, and every slip in them
// is named where it is.
TEST(CheckTables, FindsTheSlipsInTheLawsOwnTables)
{
    const Planting planting = plantInEachCell(joined(bundledTables(), editionTables()), 0, typos, namesAValue);
    EXPECT_TRUE(planting.missed.empty()) << planting.shown();
}

// Every wrong digit and every swap of two neighbouring digits that moves a fee by more than
// 5 %, in every fee cell of the samples and the bundled 2002 tables, and of the law's twelve
// tables, is named at its own cell and no other value with it; the tables themselves are
// sound. (Two tests, each within the sanitizers' time.)
bool anyFinding(const std::string&)
{
    return true;
}

TEST(CheckTables, FindsEveryWrongDigitAndSwapThatMovesAFeeByMoreThanFivePercent)
{
    const Planting planting =
        plantInEachCell(joined(storeTables(sampleStore()), bundledTables()), 1, wrongDigits, anyFinding);
    EXPECT_GT(planting.planted, 25000);
    EXPECT_TRUE(planting.missed.empty()) << planting.shown();
}

TEST(CheckTables, FindsEveryWrongDigitAndSwapThatMovesAFeeByMoreThanFivePercentInTheLawsTables)
{
    const Planting planting = plantInEachCell(editionTables(), 1, wrongDigits, anyFinding);
    EXPECT_GT(planting.planted, 20000);
    EXPECT_TRUE(planting.missed.empty()) << planting.shown();
}

// The typos a tester planted in the samples, each named as what it is: a small one by the
// row's ratios (the neighbouring zone's equal fee named beside it, not in its place), a value
// copied from its zone partner, a row shifted by a field, two rows swapped.
TEST(CheckTables, NamesEachTypoAsWhatItIs)
{
    const TableStore samples = sampleStore();
    const struct {
        const char* what;
        int table, row, column; // from 1, the column from 0 (the costs)
        double value;           // < 0: the value of column -value of the row
        const char* finding;
    } cases[] = {
        {"one wrong digit, 2.9 %", 4, 11, 7, 36056,
         "Tabelle 4 (§ 16 - Gebäude), Zeile 11, z4_von (Honorarzone 4, Mindestsatz): Mindestsatz 36056 passt nicht "
         "zu den übrigen Honoraren der Zeile (erwartet etwa 35000); Vollsatz der Honorarzone 3: 35056"},
        {"a wrong digit, +21 %", 4, 1, 10, 5778,
         "Tabelle 4 (§ 16 - Gebäude), Zeile 1, z5_bis (Honorarzone 5, Vollsatz): Vollsatz 5778 passt nicht zu den "
         "übrigen Honoraren der Zeile (erwartet etwa 4800)"},
        {"two digits swapped", 1, 9, 10, 17453,
         "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 9, z5_bis (Honorarzone 5, Vollsatz): Vollsatz 17453 passt "
         "nicht zu den übrigen Honoraren der Zeile (erwartet etwa 15000)"},
        {"a Vollsatz copied from its Mindestsatz", 4, 5, 6, -5,
         "Tabelle 4 (§ 16 - Gebäude), Zeile 5, z3_bis (Honorarzone 3, Vollsatz): Vollsatz 7113 gleich dem "
         "Mindestsatz der Honorarzone 3: aus dem Nachbarfeld übernommen? (erwartet etwa 9200)"},
    };
    for (const auto& c : cases) {
        TableStore store = samples;
        double& cell = store[c.table - 1][c.row - 1][c.column];
        cell = c.value < 0 ? store[c.table - 1][c.row - 1][static_cast<std::size_t>(-c.value)] : c.value;
        EXPECT_EQ(checkTables(store), std::vector<std::string>{c.finding}) << c.what;
    }

    TableStore shifted = samples; // a value typed twice: the rest of the row one field on
    std::copy_backward(shifted[3][6].begin() + 1, shifted[3][6].begin() + 10, shifted[3][6].begin() + 11);
    EXPECT_EQ(checkTables(shifted), std::vector<std::string>{"Tabelle 4 (§ 16 - Gebäude), Zeile 7: 8 von 10 "
                                                             "Honoraren passen weder zueinander noch zu den "
                                                             "Nachbarzeilen (ein Wert doppelt oder ausgelassen, die "
                                                             "folgenden um ein Feld verschoben?)"});
    TableStore swapped = samples;
    std::swap(swapped[3][6], swapped[3][7]);
    EXPECT_EQ(checkTables(swapped), std::vector<std::string>{"Tabelle 4 (§ 16 - Gebäude), Zeilen 7 bis 8: vertauscht "
                                                             "(Kosten 141000 vor 110000; in der anderen Reihenfolge "
                                                             "steigen Kosten und Honorare)"});
    // A floor: the first rows' fees all one; one finding for them.
    TableStore floor = samples;
    for (int r = 1; r < 3; ++r)
        std::copy(floor[0][0].begin() + 1, floor[0][0].begin() + 11, floor[0][static_cast<std::size_t>(r)].begin() + 1);
    EXPECT_EQ(checkTables(floor),
              std::vector<std::string>{"Tabelle 1 (§ 65 - Tragwerksplanung), Zeilen 2 bis 3: dieselben Honorare wie "
                                       "Zeile 1 bei höheren Kosten (" +
                                       csvValue(samples[0][0][0]) + " bis " + csvValue(samples[0][2][0]) +
                                       "): die Honorare einer Tafel steigen mit den Kosten"});
}

// Wrong costs are named as the costs, not as the row's fees; a fee by its column, and not
// its sound partner of the neighbouring zone, which it should equal.
TEST(CheckTables, NamesTheValueThatIsWrong)
{
    TableStore store = sampleStore();
    store[0][0][0] = 1000;       // 10000 with a digit lost
    store[0][32][0] = 150000000; // 15000000 with a digit doubled
    store[1][0][0] = 25000;      // 250000
    store[3][10][5] = 2696;      // zone 3's minimum 26966 with its last digit lost
    EXPECT_EQ(checkTables(store),
              (std::vector<std::string>{
                  "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 1, kosten (Anrechenbare Kosten): Kosten 1000 passen "
                  "nicht zu den Honoraren der Zeile (erwartet etwa 10000)",
                  "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 33, kosten (Anrechenbare Kosten): Kosten 150000000 "
                  "passen nicht zu den Honoraren der Zeile (erwartet etwa 15000000)",
                  "Tabelle 2 (§ 78 - Wärmeschutz), Zeile 1, kosten (Anrechenbare Kosten): Kosten 25000 passen nicht "
                  "zu den Honoraren der Zeile (erwartet etwa 250000)",
                  "Tabelle 4 (§ 16 - Gebäude), Zeile 11, z3_von (Honorarzone 3, Mindestsatz): Honorar 2696 passt "
                  "nicht zum Verlauf der Nachbarzeilen (erwartet etwa 27000)",
              }));
}

// A fee typed as the one in the row before, and a break between the last two zones (zones 4
// and 5; zones 2 and 3 in the three-zone table): each named where it is.
TEST(CheckTables, NamesARepeatedFeeAndABreakBetweenTheLastZones)
{
    TableStore store = sampleStore();
    store[0][9][1] = store[0][8][1]; // table 1, row 10's zone 1 minimum as row 9's
    store[0][4][8] += 1;             // table 1, row 5: zone 4's maximum one above zone 5's minimum
    store[2][6][4] -= 1;             // table 3, row 7: zone 2's maximum one below zone 3's minimum
    EXPECT_EQ(checkTables(store),
              (std::vector<std::string>{
                  "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 5, z4_bis (Honorarzone 4, Vollsatz): Vollsatz 6125 "
                  "ungleich dem Mindestsatz 6124 der Honorarzone 5 (in den meisten Zeilen gleich)",
                  "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 10, z1_von (Honorarzone 1, Mindestsatz): Mindestsatz "
                  "5674 passt nicht zu den übrigen Honoraren der Zeile (erwartet etwa 6900)",
                  "Tabelle 3 (§ 83 - Schallschutz), Zeile 7, z2_bis (Honorarzone 2, Vollsatz): Vollsatz " +
                      csvValue(store[2][6][4]) + " ungleich dem Mindestsatz " + csvValue(store[2][6][5]) +
                      " der Honorarzone 3 (in den meisten Zeilen gleich)",
              }));
}

// Zones meet at a boundary where more than half of the rows say so: exactly half is no rule.
TEST(CheckTables, ZonesMeetWhereMoreThanHalfTheRowsMeet)
{
    const TableStore samples = sampleStore();
    const auto apart = [&](int rowsApart) {
        TableStore store = samples;
        for (int r = 0; r < rowsApart; ++r) // table 2, 6 rows: zone 1's maximum below zone 2's minimum
            store[1][static_cast<std::size_t>(r)][2] -= 1;
        return checkTables(store);
    };
    EXPECT_EQ(apart(3), std::vector<std::string>{});
    const std::vector<std::string> named = apart(2);
    ASSERT_EQ(named.size(), 2u);
    for (int r = 0; r < 2; ++r)
        EXPECT_TRUE(named[static_cast<std::size_t>(r)].starts_with("Tabelle 2 (§ 78 - Wärmeschutz), Zeile " +
                                                                   std::to_string(r + 1) + ", z1_bis"))
            << named[static_cast<std::size_t>(r)];
}

// A table of `rows` rows as the samples are made: costs from `first` to `last` in equal
// steps on a logarithmic scale, to three significant digits; zone boundary b's fee is
// base × m[b] × (costs / first)^exponent in whole euro, each zone from boundary z to z + 1.
struct TableRecipe {
    int rows;
    double first, last, base, exponent;
    std::vector<double> m;
};

FeeTable madeTable(const TableRecipe& recipe)
{
    FeeTable table{};
    for (int i = 0; i < recipe.rows; ++i) {
        const double k = recipe.first * std::pow(recipe.last / recipe.first, double(i) / (recipe.rows - 1));
        const double scale = std::pow(10.0, std::floor(std::log10(k)) - 2);
        TableRow& row = table[static_cast<std::size_t>(i)];
        row[0] = std::round(k / scale) * scale;
        for (std::size_t z = 0; z + 1 < recipe.m.size(); ++z)
            for (std::size_t b : {z, z + 1})
                row[1 + 2 * z + (b - z)] =
                    std::round(recipe.base * recipe.m[b] * std::pow(row[0] / recipe.first, recipe.exponent));
    }
    return table;
}

TEST(CheckTables, CallsNoSoundTableWrong)
{
    const TableStore samples = sampleStore();
    EXPECT_EQ(checkTables(samples), std::vector<std::string>{});

    // The published rows: § 16's first 16 rows, § 78's first 4.
    EXPECT_EQ(findingsOf(4, fixture::publishedBuildingsStore()[3], 16), std::vector<std::string>{});
    EXPECT_EQ(findingsOf(4, fixture::publishedBuildingsStore()[3], 29), std::vector<std::string>{});
    FeeTable insulation{};
    std::ifstream published(std::string(VEMRO_TEST_DATA) + "/paragraph78-published-rows.csv");
    std::string line;
    std::getline(published, line); // the header
    for (std::size_t r = 0; std::getline(published, line); ++r) {
        std::istringstream fields(line);
        std::string field;
        for (std::size_t c = 0; std::getline(fields, field, ','); ++c)
            insulation[r][c] = number(field);
    }
    EXPECT_EQ(findingsOf(2, insulation, 4), std::vector<std::string>{});

    // The samples' zones leaving a gap or an overlap in every row: each zone's maximum 4 %
    // below or above the next zone's minimum.
    for (const double shift : {0.96, 1.04}) {
        TableStore store = samples;
        for (int t = 0; t < kTableCount; ++t)
            for (int r = 0; r < kTableShapes[t].rows; ++r)
                for (int c = 2; c + 1 < kTableShapes[t].values; c += 2)
                    store[t][r][c] = std::round(store[t][r][c] * shift);
        EXPECT_EQ(checkTables(store), std::vector<std::string>{}) << "zones shifted by " << shift;
    }

    // Tables of other plausible parameters: few rows in long steps and many in short ones,
    // fees from a few hundred euro, rising from two fifths as fast as the costs to as fast,
    // and in long steps faster still (their rounding is too small to bend them).
    const std::vector<double> m = {1.0, 1.2, 1.45, 1.8, 2.1, 2.4};
    const TableRecipe recipes[] = {
        {6, 255646, 25564594, 540, 0.4, m},    {6, 100000, 50000000, 300, 0.6, m},
        {22, 250000, 35000000, 1000, 0.45, m}, {29, 25565, 25564594, 1984, 1.0, m},
        {33, 10226, 15338756, 1200, 0.7, m},   {29, 20000, 2000000, 400, 0.95, m},
        {33, 50000, 60000000, 20000, 0.55, m}, {6, 100000, 50000000, 300, 1.3, m},
        {6, 100000, 50000000, 300, 1.45, m},
    };
    for (const TableRecipe& recipe : recipes) {
        const int tabNr = recipe.rows == 6 ? 2 : recipe.rows == 22 ? 3 : recipe.rows == 29 ? 4 : 1;
        EXPECT_EQ(findingsOf(tabNr, madeTable(recipe), recipe.rows), std::vector<std::string>{})
            << recipe.rows << " rows, exponent " << recipe.exponent;
    }
}

// The findings of `table`, a table 2 of six rows, that start with `start`.
std::vector<std::string> findingsStartingWith(const FeeTable& table, const std::string& start)
{
    std::vector<std::string> found = findingsOf(2, table, 6);
    std::erase_if(found, [&](const std::string& f) { return !f.starts_with(start); });
    return found;
}

// Six rows in long steps (the costs rise by 3.5 from row to row), fees rising at 0.6.
FeeTable longSteps()
{
    return madeTable({6, 100000, 50000000, 300, 0.6, {1.0, 1.2, 1.45, 1.8, 2.1, 2.4}});
}

// A column of one value: its fees neither rise nor keep their rows' ratios; the row its
// line keeps is named too.
TEST(CheckTables, AnEqualFeeDoesNotRise)
{
    FeeTable table = longSteps();
    for (std::size_t r = 0; r < 6; ++r)
        table[r][1] = 5000;
    EXPECT_EQ(findingsStartingWith(table, "Tabelle 2 (§ 78 - Wärmeschutz), Zeile 3, z1_von").size(), 1u);
}

// In long steps a fee a quarter off is within its column's bend, but not within its row's
// ratios: it is named at its cell.
TEST(CheckTables, ALongStepBendsByAQuarterAtMost)
{
    for (const double factor : {1.28, 1.35}) {
        FeeTable table = longSteps();
        table[2][3] = std::round(table[2][3] * factor); // row 3's zone 2 minimum
        // The one finding, at that cell.
        const std::vector<std::string> found = findingsOf(2, table, 6);
        ASSERT_EQ(found.size(), 1u) << "raised by " << factor;
        EXPECT_TRUE(
            found[0].starts_with("Tabelle 2 (§ 78 - Wärmeschutz), Zeile 3, z2_von (Honorarzone 2, Mindestsatz): "
                                 "Mindestsatz " +
                                 csvValue(table[2][3]) + " passt nicht"))
            << found[0] << "raised by " << factor;
    }
}

// A row typed twice is the second one; a value that is no amount leaves its row out of the
// line, and the typo below it is still named in its own row.
TEST(CheckTables, NamesTheRowWhereTheSlipIs)
{
    const TableStore samples = sampleStore();
    TableStore twice = samples;
    twice[0][10] = twice[0][9];
    const std::vector<std::string> found = checkTables(twice);
    EXPECT_EQ(found, std::vector<std::string>{"Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 11: gleicht Zeile 10 "
                                              "(doppelt eingegeben?)"});

    TableStore belowAZero = samples;
    belowAZero[0][9][3] = 0;
    belowAZero[0][10][3] *= 10;
    const std::vector<std::string> named = checkTables(belowAZero);
    const auto has = [&](const std::string& start) {
        return std::ranges::any_of(named, [&](const std::string& f) { return f.starts_with(start); });
    };
    EXPECT_TRUE(has("Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 11, z2_von (Honorarzone 2, Mindestsatz): Honorar "
                    "104660 passt nicht"));
    EXPECT_TRUE(has("Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 10, z2_von (Honorarzone 2, Mindestsatz): Wert 0"));
    EXPECT_FALSE(
        has("Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 10, z2_von (Honorarzone 2, Mindestsatz): Mindestsatz"));
}

// Wrong costs move all of a row's fees off their lines and keep their ratios: the costs are
// named. Fees off by themselves break the ratios: they are named, not the costs.
TEST(CheckTables, CostsAreWrongWhereTheFeesKeepTheirRatios)
{
    const TableStore samples = sampleStore();
    const std::string row = "Tabelle 4 (§ 16 - Gebäude), Zeile 11, ";
    for (const auto& [columns, costsNamed] :
         {std::pair(std::vector<std::size_t>{1, 3, 5, 7, 9}, false),
          std::pair(std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true)}) {
        TableStore store = samples;
        for (const std::size_t c : columns)
            store[3][10][c] *= 10;
        int feesOff = 0;
        bool costs = false;
        for (const std::string& finding : checkTables(store)) {
            feesOff += finding.starts_with(row) && finding.find("passt nicht") != std::string::npos;
            costs = costs || finding.starts_with(row + "kosten");
        }
        EXPECT_EQ(costs, costsNamed) << columns.size() << " of 10 fees";
        EXPECT_EQ(feesOff, costsNamed ? 0 : 5) << columns.size() << " of 10 fees";
    }
}

TEST(CheckTables, NamesEachFindingByTableRowAndHeading)
{
    TableStore store{};
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c)
                store[t][r][c] = (r + 1) * 100.0 + c;
    ASSERT_TRUE(checkTables(store).empty());

    store[0][2][6] = std::numeric_limits<double>::infinity(); // not finite
    store[1][3][0] = -store[1][3][0];                         // a stray minus
    store[2][1][2] = store[2][1][1] - 1;                      // zone 1 maximum below minimum
    store[3] = {};                                            // never filled
    const std::vector<std::string> expected = {
        "Tabelle 1 (§ 65 - Tragwerksplanung), Zeile 3, z3_bis (Honorarzone 3, Vollsatz): Wert "
        "0x7ff0000000000000 ist keine endliche Zahl",
        "Tabelle 2 (§ 78 - Wärmeschutz), Zeile 4, kosten (Anrechenbare Kosten): Wert -400 ist nicht größer als 0",
        "Tabelle 3 (§ 83 - Schallschutz), Zeile 2, z1_bis (Honorarzone 1, Vollsatz): Vollsatz 200 unter dem "
        "Mindestsatz 201 der Honorarzone 1",
        "Tabelle 4 (§ 16 - Gebäude): alle Werte 0 (die Tabelle fehlt)",
    };
    EXPECT_EQ(checkTables(store), expected);
}

} // namespace

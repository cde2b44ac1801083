// SPDX-License-Identifier: MIT
// The sample tables are recognised by their content, and nothing else is; the bundled tables
// are the law's.

#include "fees/sample_tables.h"
#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemro;

TEST(SampleTables, RecognisedByTheirContentAlone)
{
    TableStore samples{};
    readTables(VEMRO_SAMPLE_DATA_FILE, samples);
    EXPECT_TRUE(holdsSampleTables(samples)) << "the samples' file's digest is " << std::hex << tablesDigest(samples);

    TableStore changed = samples;
    changed[3][28][10] = std::nextafter(changed[3][28][10], 0.0); // the last value, one unit lower
    EXPECT_FALSE(holdsSampleTables(changed));
    changed = samples;
    changed[2][0][8] = 1; // table 3 has seven values a row: the file never holds this one
    EXPECT_TRUE(holdsSampleTables(changed));
    EXPECT_FALSE(holdsSampleTables(fixture::publishedBuildingsStore()));
    EXPECT_FALSE(holdsSampleTables(TableStore{}));
}

// The rows of a published table as printed: "kosten,z1_von,…", whole euro.
std::vector<std::vector<double>> publishedRows(const char* file)
{
    std::ifstream in(std::filesystem::path(VEMRO_TEST_DATA) / file);
    std::vector<std::vector<double>> rows;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

// Every value of the 2002 text that could be read, and a worked example of § 65 from another
// source, are cells of the bundled tables; and they are no samples.
TEST(BundledTables, HoldThePublishedValuesOfTheLaw)
{
    TableStore bundled{};
    readTables(VEMRO_BUNDLED_DATA_FILE, bundled);
    EXPECT_FALSE(holdsSampleTables(bundled));

    const struct {
        const char* file;
        int table;
        std::size_t rows;
    } published[] = {{"paragraph16-published-rows.csv", 4, 16}, {"paragraph78-published-rows.csv", 2, 4}};
    for (const auto& p : published) {
        const auto rows = publishedRows(p.file);
        ASSERT_EQ(rows.size(), p.rows) << p.file;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                EXPECT_EQ(bundled[p.table - 1][r][c], rows[r][c]) << p.file << ", row " << r + 1 << ", value " << c + 1;
    }

    // § 65 at 50 000 €: zone I's minimum fee 3 756 €, zone V's 8 588 €.
    const FeeTable& structures = bundled[0];
    const auto row =
        std::find_if(structures.begin(), structures.end(), [](const TableRow& r) { return r[0] == 50000; });
    ASSERT_NE(row, structures.end());
    EXPECT_EQ((*row)[1], 3756);
    EXPECT_EQ((*row)[9], 8588);
}

} // namespace

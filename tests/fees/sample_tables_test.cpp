// SPDX-License-Identifier: MIT
// The bundled sample tables are recognised by their content, and nothing else is.

#include "fees/sample_tables.h"
#include "fees/tabelle.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vemro;

TEST(SampleTables, RecognisedByTheirContentAlone)
{
    TableStore samples{};
    readTables(VEMRO_SAMPLE_DATA_FILE, samples);
    EXPECT_TRUE(holdsSampleTables(samples)) << "the bundled file's digest is " << std::hex << tablesDigest(samples);

    TableStore changed = samples;
    changed[3][28][10] = std::nextafter(changed[3][28][10], 0.0); // the last value, one unit lower
    EXPECT_FALSE(holdsSampleTables(changed));
    changed = samples;
    changed[2][0][8] = 1; // table 3 has seven values a row: the file never holds this one
    EXPECT_TRUE(holdsSampleTables(changed));
    EXPECT_FALSE(holdsSampleTables(fixture::publishedBuildingsStore()));
    EXPECT_FALSE(holdsSampleTables(TableStore{}));
}

} // namespace

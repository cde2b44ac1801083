// SPDX-License-Identifier: MIT
// Writes the end-to-end test's data file: the tables of a data file (the samples), with
// § 16 (table 4) replaced by the fixture's published rows, the same the window tests use.
// Usage: fixture_data_file SAMPLES.dat OUT.dat

#include "fees/data_file_layout.h"
#include "tests/support/fixture_tables.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: fixture_data_file SAMPLES.dat OUT.dat\n", stderr);
        return 2;
    }
    try {
        vemro::TableStore store{};
        vemro::readTables(argv[1], store);
        store[3] = fixture::publishedBuildingsStore()[3];
        fixture::writeFile(argv[2], vemro::dataFileBytes(store));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fixture_data_file: %s\n", e.what());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
#include "fees/sample_tables.h"
#include "fees/data_file_layout.h"

namespace vemro {
namespace {

// The digest of data/Vemro.dat as the build makes it from the sample CSV files.
constexpr std::uint64_t kSampleTablesDigest = 0x2aada353bd024b79;

} // namespace

std::uint64_t tablesDigest(const TableStore& store)
{
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const unsigned char byte : dataFileBytes(store)) {
        digest ^= byte;
        digest *= 0x100000001b3;
    }
    return digest;
}

bool holdsSampleTables(const TableStore& store)
{
    return tablesDigest(store) == kSampleTablesDigest;
}

} // namespace vemro

// SPDX-License-Identifier: MIT
#include "fees/data_file_layout.h"

#include "platform/little_endian.h"

namespace vemro {

// Checked at compile time: changing a table's rows or values without adjusting kDataFileValues
// stops the build.
static_assert(
    [] {
        int values = 0;
        for (const TableShape& shape : kTableShapes)
            values += shape.rows * shape.values;
        return values;
    }() == kDataFileValues,
    "the tables' shapes fill the data file");

std::vector<unsigned char> dataFileBytes(const TableStore& store)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(kDataFileBytes);
    // The order comes from the shared walk, so it must not be repeated here; each value's encoded
    // bytes are appended as visited.
    forEachValueInFileOrder(store, [&](double value) {
        const auto encoded = encodeValue(value);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    });
    return bytes;
}

} // namespace vemro

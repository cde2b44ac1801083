// SPDX-License-Identifier: MIT
#include "fees/data_file_layout.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace vemro {

// Turns doubles into the data file's bytes and back by shifting their bit pattern, so the result
// does not depend on the host's byte order. dataFileBytes encodes a whole store in file order;
// decodeValue goes the other way for one record.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559,
              "the data file holds IEEE-754 binary64 values");
static_assert(
    [] {
        int values = 0;
        for (const TableShape& shape : kTableShapes)
            values += shape.rows * shape.values;
        return values;
    }() == kDataFileValues,
    "the tables' shapes fill the data file");

std::array<unsigned char, 8> encodeValue(double value)
{
    std::array<unsigned char, 8> bytes{};
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (unsigned char& b : bytes) {
        // For 1.0, bits 0x3FF0000000000000, this stores six zero bytes, then F0, then 3F.
        b = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

double decodeValue(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t bits = 0;
    // Runs from the last byte down so that bytes[0] ends lowest; a count of 0 gives 0.0.
    for (std::size_t i = count; i-- > 0;)
        bits = (bits << 8) | bytes[i];
    return std::bit_cast<double>(bits);
}

std::vector<unsigned char> dataFileBytes(const TableStore& store)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(kDataFileBytes);
    forEachValueInFileOrder(store, [&](double value) {
        const auto encoded = encodeValue(value);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    });
    return bytes;
}

} // namespace vemro

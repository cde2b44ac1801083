// SPDX-License-Identifier: MIT
#include "platform/little_endian.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace vemro {

// Converts a double to its eight file bytes and back by shifting its bit pattern as an integer, so
// the processor's byte order has no influence.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559, "binary64 values are IEEE-754's");

std::array<unsigned char, 8> encodeValue(double value)
{
    std::array<unsigned char, 8> bytes{};
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (unsigned char& b : bytes) {
        b = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

double decodeValue(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t bits = 0;
    // Runs from the last byte down so that bytes[0] ends up lowest: 01 02 gives 0x0201, and a
    // count of 0 gives 0.0.
    for (std::size_t i = count; i-- > 0;)
        bits = (bits << 8) | bytes[i];
    return std::bit_cast<double>(bits);
}

} // namespace vemro

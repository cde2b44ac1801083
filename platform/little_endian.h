// SPDX-License-Identifier: MIT
#pragma once

// A binary64 value as files hold it: its 8 bytes, the lowest-order first, whatever the
// processor's own order.

#include <array>
#include <cstddef>

namespace vemro {

std::array<unsigned char, 8> encodeValue(double value);

// The value of `count` (up to 8) bytes as the file holds them, the missing high-order
// bytes taken as 0 (the value of a file that ends within a record).
double decodeValue(const unsigned char* bytes, std::size_t count);

} // namespace vemro

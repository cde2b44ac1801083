// SPDX-License-Identifier: MIT
#pragma once

// What a fee table may hold: every costs value and every fee is an amount of euro that is a
// finite number above zero. The data file holds whatever a user typed or imported; a NaN, an
// infinity or a stray minus loads like any other value, and must never become a fee.

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vemro {

inline bool isTableAmount(double value)
{
    // By its bits, without a floating-point comparison: the positive finite values are the
    // bit patterns from 1 (the smallest denormal) to that of the largest double; zero is 0,
    // infinity and the NaNs lie above, and negative values have the top bit set.
    return std::bit_cast<std::uint64_t>(value) - 1 < std::bit_cast<std::uint64_t>(std::numeric_limits<double>::max());
}

// A fee was asked of a table value that is no amount (see isTableAmount).
class TableValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vemro

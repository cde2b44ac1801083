// SPDX-License-Identifier: MIT
#pragma once

// What a fee table may hold: every costs value and every fee is an amount of euro that is a
// finite number above zero. The data file holds whatever a user typed or imported; a NaN, an
// infinity or a stray minus loads like any other value, and must never become a fee.

#include <cmath>
#include <stdexcept>

namespace vemro {

inline bool isTableAmount(double value)
{
    return std::isfinite(value) && value > 0;
}

// A fee was asked of a table value that is no amount (see isTableAmount).
class TableValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vemro

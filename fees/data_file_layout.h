// SPDX-License-Identifier: MIT
#pragma once

// The data file's layout, the one place that knows it, for the loader and the data tool
// alike: 902 little-endian IEEE-754 binary64 values, the four tables one after the other
// (table 1 first), each row by row, each row's values in order (11 a row, 7 in table 3).

#include "fees/tabelle.h"

#include <cstddef>
#include <vector>

namespace vemro {

constexpr int kDataFileValues = 902;
constexpr std::size_t kDataFileBytes = kDataFileValues * 8;

// Calls visit(value) for every value of `store` in the data file's order; `store` may be
// const or not, and `visit` may stop the walk only by raising.
template <typename Store, typename Visit> void forEachValueInFileOrder(Store& store, Visit&& visit)
{
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c)
                visit(store[t][r][c]);
}

// The whole store as the data file holds it, kDataFileBytes bytes.
std::vector<unsigned char> dataFileBytes(const TableStore& store);

} // namespace vemro

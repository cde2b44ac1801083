// SPDX-License-Identifier: MIT
#pragma once

#include "tabelle.h"

#include <string>
#include <vector>

namespace vemro::tools {

// The 902 values of `store` in the data file's order, 7216 little-endian bytes.
std::vector<unsigned char> dataFileBytes(const TableStore& store);

} // namespace vemro::tools

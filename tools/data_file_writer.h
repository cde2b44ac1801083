// SPDX-License-Identifier: MIT
#pragma once

#include "tabelle.h"

#include <string>
#include <vector>

namespace vemro::tools {

// The 902 values of `store` in the data file's order, 7216 little-endian bytes.
std::vector<unsigned char> dataFileBytes(const TableStore& store);

// Writes `bytes` to `path` through a temporary file in the same folder that is renamed
// into place, so a failure never leaves a half-written file. Raises ToolError.
void writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace vemro::tools

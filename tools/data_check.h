// SPDX-License-Identifier: MIT
#pragma once

#include "fees/tabelle.h"

#include <string>
#include <vector>

namespace vemro::tools {

// What a careful reader of the printed tables would look for, each finding named by
// table, row and column (counted from 1) and by its rule: every value finite, the costs and
// every fee rising strictly from row to row, each zone's maximum fee not below its minimum,
// and, where most rows have each zone's maximum equal to the next zone's minimum, every row
// so (what `import` demands of a row).
std::vector<std::string> checkTables(const TableStore& store);

// How the findings name a table: "Tabelle 4 (§ 16 - Gebäude)".
std::string tableName(int tabNr);

} // namespace vemro::tools

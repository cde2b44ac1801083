// SPDX-License-Identifier: MIT
#pragma once

#include "fees/tabelle.h"

#include <string>
#include <vector>

namespace vemro::tools {

// What a careful reader of the printed tables would look for, each finding named by
// table, row and column (counted from 1): every value finite, the costs rising strictly
// from row to row, each zone's maximum fee not below its minimum.
std::vector<std::string> checkTables(const TableStore& store);

// How the findings name a table: "Tabelle 4 (§ 16 - Gebäude)".
std::string tableName(int tabNr);

} // namespace vemro::tools

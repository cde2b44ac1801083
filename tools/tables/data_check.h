// SPDX-License-Identifier: MIT
#pragma once

#include "fees/editions.h"
#include "fees/honorar.h"
#include "fees/tabelle.h"

#include <string_view>

#include <string>
#include <vector>

namespace vemro::tools {

// What a careful reader of the printed tables would look for, each finding named by table,
// row (counted from 1) and the column's heading in the CSV files ("z2_von") with its meaning
// in words: every value a finite amount above 0; every value on the line a fee table's rows
// follow (fee_trend.h), where a row whose costs break the line of most fee columns is named
// by its costs; each zone's maximum fee not below its minimum; and, where most rows have
// each zone's maximum equal to the next zone's minimum, every row so (what `import` demands
// of a row). A table that is all 0 is one finding.
std::vector<std::string> checkTables(const TableStore& store);

// A finding of checkTable: the row it names (from 0; -1 for the whole table) and its text.
struct TableFinding {
    int row;
    std::string text;
};

// The same for table `tabNr` alone, of which `table` holds the first `rows` rows (fewer
// than its own count for a part of a table, as an import may read).
std::vector<TableFinding> checkTable(int tabNr, const FeeTable& table, int rows);

// The words for a zone's lower and upper fee, as the findings name the columns.
struct RateWords {
    std::string_view lowest;
    std::string_view highest;
};

// The same for any table, named `name` in the findings, with `zones` zones.
std::vector<TableFinding> checkRows(std::string name, TableRows rows, int zones, const RateWords& words);

// The findings of a built-in edition's four tables, each named by the edition, its section
// and its service.
std::vector<std::string> checkEdition(const editions::Edition& edition);

// How the findings name a table: "Tabelle 4 (§ 16 - Gebäude)".
std::string tableName(int tabNr);

} // namespace vemro::tools

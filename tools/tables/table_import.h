// SPDX-License-Identifier: MIT
#pragma once

// A fee table as it can be copied from a printed or online copy, read into table rows.
//
// A row is a line that starts with a costs value and carries the row's numbers: whole
// euros grouped with "." or with blanks ("25.565", "25 565"), cells separated by blanks,
// tabs or "|", or by nothing where the grouping alone shows the cells ("25.5651.984…",
// "96 402113 168"). Every other line (headings, "Euro", page numbers, paragraph text) is
// noise. Each row is split into exactly the table's number of values, each a well-formed
// number (1 to 3 leading digits without a leading zero, then groups of 3); of the possible
// splits only those are kept that fit the table's structure: the fees rise from zone to
// zone, each zone's maximum is the next zone's minimum, and the costs and every fee rise
// from the row before. One split left is taken; none or several are reported. Nothing is
// guessed.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace vemro::tools {

struct ImportedRow {
    std::uint64_t line = 0; // in the input, from 1
    std::vector<std::int64_t> values;
};

struct Import {
    std::vector<ImportedRow> rows;
    std::vector<std::string> findings; // "file:line: …", empty when the rows can be used
};

// Reads table `tabNr` (1 to 4) from `in`, naming `file` in the findings. With `partial`, a
// row count other than the table's is no finding. Raises io::Refusal on an unusable input.
Import importTable(std::istream& in, const std::string& file, int tabNr, bool partial);

// The rows in the CSV layout that `build` reads (table 3 with zones 4 and 5 empty).
std::string importedCsv(int tabNr, const std::vector<ImportedRow>& rows);

} // namespace vemro::tools

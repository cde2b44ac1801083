// SPDX-License-Identifier: MIT
#pragma once

// Fee tables as CSV text: one row per line, "tabelle,kosten,z1_von,z1_bis,…,z5_bis", whole
// tables in any order, spread over one or more files. Lines starting with "#" and empty
// lines are comments; the header line is skipped. Table 3 rows leave the fields of zones
// 4 and 5 empty. Values are decimal numbers with "." as decimal point; a value that is not
// finite is written as the hexadecimal bit pattern "0x…" so that every file round-trips.
// Excel in a German locale writes the same table with ";" between the fields and decimal
// commas (perhaps with thousands points, fields in quotes, CR LF line ends): each file is
// read in the form its first line shows.

#include "fees/editions.h"
#include "fees/tabelle.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vemro::tools {

// The header line, without its line break.
inline constexpr std::string_view kCsvHeader =
    "tabelle,kosten,z1_von,z1_bis,z2_von,z2_bis,z3_von,z3_bis,z4_von,z4_bis,z5_von,z5_bis";

// A CSV form: the field separator and the decimal mark.
struct CsvForm {
    char separator;
    char decimal;
};
// The tool's own, and Excel's in a German locale.
inline constexpr CsvForm kPlainCsv{',', '.'};
inline constexpr CsvForm kExcelCsv{';', ','};

// Reads the four tables from `files`. Raises io::Refusal naming file and line on anything
// that does not fit the layout: unknown table, wrong value count, bad number, a table
// with too many or too few rows.
TableStore readTableCsv(const std::vector<std::string>& files);

// Writes all four tables as CSV, with the header line: the plain form, or Excel's.
void writeTableCsv(std::ostream& out, const TableStore& store, const CsvForm& form = kPlainCsv);

// A built-in edition's four tables as CSV, with the header line "leistung,kosten,z1_von,…":
// each row after its service's word, as the law prints them (Bauakustik leaves zones 4 and 5
// empty), in the same forms.
void writeEditionCsv(std::ostream& out, const editions::Edition& edition, const CsvForm& form = kPlainCsv);

// One value as the CSV holds it.
std::string csvValue(double value);

} // namespace vemro::tools

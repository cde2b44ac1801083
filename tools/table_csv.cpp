// SPDX-License-Identifier: MIT
#include "tools/table_csv.h"
#include "tools/input_file.h"
#include "tools/line_reader.h"
#include "tools/quoted_text.h"
#include "tools/tool_error.h"
#include "tools/utf8_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace vemro::tools {
namespace {

// Reads fee tables from CSV files into one TableStore and writes such a store back as CSV. Reading
// passes each file through InputFile, Utf8Text and readBoundedLine, splits the line at its commas,
// and puts the numbers into the next free row of the table named in the first field. Row counts
// run on across the files, so their order decides where rows land. A ToolError ends the read at
// the first bad line or a missing row, so no partly filled store is returned.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Empty fields are kept: "1,5,," gives "1", "5", "" and "", and an empty line one empty field. The
// views point into the caller's line and hold only until it changes.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

// The whole field must be a number: "12x", " 12" and an empty field fail, as do "inf" and "nan" in
// decimal form. `value` may be overwritten even when the result is false.
bool parseValue(std::string_view field, double& value)
{
    const char* end = field.data() + field.size();
    if (field.starts_with("0x")) {
        std::uint64_t bits = 0;
        const auto r = std::from_chars(field.data() + 2, end, bits, 16);
        value = std::bit_cast<double>(bits);
        // 18 characters are "0x" and 16 hex digits, the full 64 bits of a double, so a shortened
        // pattern is refused.
        return r.ec == std::errc() && r.ptr == end && field.size() == 18;
    }
    const auto r = std::from_chars(field.data(), end, value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

} // namespace

std::string csvValue(double value)
{
    // Infinities and NaNs have no decimal digits, so their bits are written, which parseValue
    // reads back: +infinity becomes 0x7ff0000000000000.
    if (!std::isfinite(value)) {
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, std::bit_cast<std::uint64_t>(value), 16).ptr;
        std::string hex(buf, end);
        return "0x" + std::string(16 - hex.size(), '0') + hex;
    }
    // Plain decimal notation, as spreadsheets and people read a table: the shortest digits
    // that read back to the same double, never an exponent (35000000, not 3.5e+07). The
    // largest double takes 309 digits, the smallest 1074 decimals.
    char buf[1100];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr);
}

TableStore readTableCsv(const std::vector<std::string>& files)
{
    TableStore store{};
    std::array<int, kTableCount> rows{};
    for (const std::string& file : files) {
        InputFile input(file);
        const std::string& name = input.name();
        // Declared after `input`, so destroyed before it: it reads from that stream's buffer and
        // may refer to its name.
        Utf8Text text(input.stream(), name);
        std::string line;
        for (std::uint64_t lineNo = 1; readBoundedLine(text.stream(), line, name, lineNo); ++lineNo) {
            // Spreadsheet programs start their UTF-8 files with a byte-order mark.
            if (lineNo == 1 && line.starts_with(kByteOrderMark))
                line.erase(0, kByteOrderMark.size());
            // The header is skipped wherever it stands, so each of several files can bring its
            // own.
            if (line.empty() || line.front() == '#' || line == kCsvHeader)
                continue;
            const auto where = [&] { return name + ":" + std::to_string(lineNo) + ": "; };
            const auto fields = splitFields(line);
            int table = 0;
            const auto r = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), table);
            if (r.ec != std::errc() || r.ptr != fields[0].data() + fields[0].size() || table < 1 || table > kTableCount)
                throw ToolError(where() + "unbekannte Tabelle " + quotedInput(fields[0]) + " (1 bis 4)");
            const TableShape& shape = kTableShapes[table - 1];
            if (fields.size() != kMaxValues + 1)
                throw ToolError(where() + std::to_string(fields.size()) + " Felder statt " +
                                std::to_string(kMaxValues + 1));
            int& row = rows[table - 1];
            // Checked before any value is stored, since `row` is the index written to next.
            if (row == shape.rows)
                throw ToolError(where() + "Tabelle " + std::to_string(table) + " hat nur " +
                                std::to_string(shape.rows) + " Zeilen");
            for (int c = 0; c < kMaxValues; ++c) {
                const std::string_view field = fields[c + 1];
                if (c >= shape.values) {
                    if (!field.empty())
                        throw ToolError(where() + "Spalte " + std::to_string(c + 2) + " muss in Tabelle " +
                                        std::to_string(table) + " leer sein");
                } else if (!parseValue(field, store[table - 1][row][c])) {
                    // Field 0 is the table number, so value c = 0 stands in column 2 as a reader
                    // counts.
                    throw ToolError(where() + quotedInput(field) + " in Spalte " + std::to_string(c + 2) +
                                    " ist keine Zahl");
                }
            }
            ++row;
        }
    }
    for (int t = 0; t < kTableCount; ++t)
        if (rows[t] != kTableShapes[t].rows)
            throw ToolError("Tabelle " + std::to_string(t + 1) + " hat " + std::to_string(rows[t]) + " statt " +
                            std::to_string(kTableShapes[t].rows) + " Zeilen");
    return store;
}

void writeTableCsv(std::ostream& out, const TableStore& store)
{
    out << kCsvHeader << '\n';
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r) {
            out << t + 1;
            for (int c = 0; c < kMaxValues; ++c) {
                out << ',';
                // Columns the table lacks keep their comma but stay empty, as readTableCsv
                // demands.
                if (c < kTableShapes[t].values)
                    out << csvValue(store[t][r][c]);
            }
            out << '\n';
        }
}

} // namespace vemro::tools

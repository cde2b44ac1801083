// SPDX-License-Identifier: MIT
#include "tools/tables/table_csv.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "tools/reading/input_file.h"
#include "tools/reading/line_reader.h"
#include "tools/reading/utf8_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace vemro::tools {
namespace {

// The fields of a line, separated by `separator`; a field in double quotes (as spreadsheets
// write text) may hold the separator, and "" in it stands for one quote.
std::vector<std::string> splitFields(std::string_view line, char separator)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"' && (quoted || fields.back().empty()))
            quoted = !quoted;
        else if (c == separator && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// What Excel saves as "Unicode-Text" in a German locale: tabs between the fields, decimal
// commas (the text itself UTF-16, which the reader turns into UTF-8).
constexpr CsvForm kExcelText{'\t', ','};

// The form of a file, from its first line that is not a comment: Excel's when that line
// splits into a row's fields (or more) at ";" (as Excel writes CSV in a German locale, with
// decimal commas) or at tabs (Excel's Unicode text), else the plain one.
CsvForm formOf(std::string_view line)
{
    for (const CsvForm& form : {kExcelCsv, kExcelText})
        if (splitFields(line, form.separator).size() >= kMaxValues + 1)
            return form;
    return kPlainCsv;
}

std::string separatorName(char separator)
{
    return separator == '\t' ? "Tabulatoren" : "\"" + std::string(1, separator) + "\"";
}

// A blank in a number, named as what it is: spreadsheets of some locales group thousands
// with one, and a no-break space looks like a plain one.
std::string blankIn(std::string_view field)
{
    const struct {
        std::string_view bytes;
        const char* name;
    } blanks[] = {{" ", "ein Leerzeichen"},
                  {"\xC2\xA0", "U+00A0 (geschütztes Leerzeichen)"},
                  {"\xE2\x80\xAF", "U+202F (schmales geschütztes Leerzeichen)"}};
    for (const auto& blank : blanks)
        if (field.find(blank.bytes) != std::string_view::npos)
            return std::string(" (enthält ") + blank.name + "; Zahlen ohne Tausendertrennzeichen schreiben)";
    return "";
}

// A number of Excel's form as the plain one writes it: without the thousands points
// Excel may show ("25.565", "1.234,5", "-123.456"), with "." for the decimal comma; none
// where a point groups no thousands.
std::optional<std::string> plainNumber(std::string_view field)
{
    std::string digits;
    if (field.starts_with('-') || field.starts_with('+')) {
        digits += field.front();
        field.remove_prefix(1);
    }
    const std::size_t comma = field.find(',');
    std::string_view whole = field.substr(0, comma);
    const std::size_t point = whole.find('.');
    bool grouped = point != std::string_view::npos && point >= 1 && point <= 3;
    for (std::size_t at = point; grouped && at < whole.size(); at += 4)
        grouped = whole[at] == '.' && at + 4 <= whole.size() && (at + 4 == whole.size() || whole[at + 4] == '.');
    if (point != std::string_view::npos && !grouped)
        return std::nullopt;
    for (const char c : whole)
        if (c != '.')
            digits += c;
    if (comma != std::string_view::npos)
        digits += "." + std::string(field.substr(comma + 1));
    return digits;
}

bool parseDecimal(std::string_view field, double& value)
{
    const char* end = field.data() + field.size();
    const auto r = std::from_chars(field.data(), end, value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

// A value: decimal, or the bits of one that is not finite ("0x7FF8000000000000"), as a
// dump writes it.
bool parseValue(std::string_view field, double& value)
{
    if (!field.starts_with("0x"))
        return parseDecimal(field, value);
    const char* end = field.data() + field.size();
    std::uint64_t bits = 0;
    const auto r = std::from_chars(field.data() + 2, end, bits, 16);
    value = std::bit_cast<double>(bits);
    return r.ec == std::errc() && r.ptr == end && field.size() == 18;
}

} // namespace

std::string csvValue(double value)
{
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
        Utf8Text text(input.stream(), name);
        std::string line;
        std::optional<CsvForm> form;
        for (std::uint64_t lineNo = 1; readBoundedLine(text.stream(), line, name, lineNo); ++lineNo) {
            // A comment, also one a spreadsheet put in quotes for the separator it holds.
            if (line.empty() || line.front() == '#' || line.starts_with("\"#"))
                continue;
            if (!form)
                form = formOf(line);
            std::vector<std::string> fields = splitFields(line, form->separator);
            // Empty fields after a row's values, and rows that are empty but for their
            // separators, as a spreadsheet saves formatted cells.
            while (fields.size() > kMaxValues + 1 && fields.back().empty())
                fields.pop_back();
            if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); }))
                continue;
            static const std::vector<std::string> header = splitFields(kCsvHeader, ',');
            if (fields == header)
                continue;
            const auto where = [&] { return name + ":" + std::to_string(lineNo) + ": "; };
            const auto split = [&] {
                return "; die Zeile hat " + std::to_string(fields.size()) + " Felder, getrennt durch " +
                       separatorName(form->separator);
            };
            // The table's number, also as a spreadsheet formatted with decimals writes it ("1,0").
            double tableNumber = 0;
            const std::optional<std::string> tableText =
                form->decimal == '.' ? std::optional(fields[0]) : plainNumber(fields[0]);
            const bool known = tableText && parseDecimal(*tableText, tableNumber) && tableNumber >= 1 &&
                               tableNumber <= kTableCount && tableNumber == std::floor(tableNumber);
            if (!known)
                throw io::Refusal(where() + "unbekannte Tabelle " + io::quotedInput(fields[0]) + " (1 bis 4" + split() +
                                  ")");
            const int table = static_cast<int>(tableNumber);
            const TableShape& shape = kTableShapes[table - 1];
            if (fields.size() != kMaxValues + 1)
                throw io::Refusal(where() + std::to_string(fields.size()) + " Felder statt " +
                                  std::to_string(kMaxValues + 1) + " (getrennt durch " +
                                  separatorName(form->separator) + ")");
            int& row = rows[table - 1];
            if (row == shape.rows)
                throw io::Refusal(where() + "Tabelle " + std::to_string(table) + " hat nur " +
                                  std::to_string(shape.rows) + " Zeilen");
            for (int c = 0; c < kMaxValues; ++c) {
                const std::string_view field = fields[c + 1];
                if (c >= shape.values) {
                    if (!field.empty())
                        throw io::Refusal(where() + "Spalte " + std::to_string(c + 2) + " muss in Tabelle " +
                                          std::to_string(table) + " leer sein");
                } else if (const std::optional<std::string> number =
                               form->decimal == '.' ? std::string(field) : plainNumber(field);
                           !number || !parseValue(*number, store[table - 1][row][c])) {
                    throw io::Refusal(where() + io::quotedInput(field) + " in Spalte " + std::to_string(c + 2) +
                                      " ist keine Zahl" + blankIn(field));
                }
            }
            ++row;
        }
    }
    for (int t = 0; t < kTableCount; ++t)
        if (rows[t] != kTableShapes[t].rows)
            throw io::Refusal("Tabelle " + std::to_string(t + 1) + " hat " + std::to_string(rows[t]) + " statt " +
                              std::to_string(kTableShapes[t].rows) + " Zeilen");
    return store;
}

namespace {

// Excel's form ends its lines as Windows does.
std::string_view lineEndOf(const CsvForm& form)
{
    return form.decimal == '.' ? "\n" : "\r\n";
}

void writeHeader(std::ostream& out, std::string_view firstField, const CsvForm& form)
{
    std::string header = std::string(firstField) + std::string(kCsvHeader.substr(kCsvHeader.find(',')));
    std::replace(header.begin(), header.end(), ',', form.separator);
    out << header << lineEndOf(form);
}

// The fields of one row after its first: its `values` values, then empty fields to the
// eleventh.
void writeRowValues(std::ostream& out, const TableRow& row, int values, const CsvForm& form)
{
    for (int c = 0; c < kMaxValues; ++c) {
        out << form.separator;
        if (c < values) {
            std::string value = csvValue(row[static_cast<std::size_t>(c)]);
            std::replace(value.begin(), value.end(), '.', form.decimal);
            out << value;
        }
    }
    out << lineEndOf(form);
}

} // namespace

void writeTableCsv(std::ostream& out, const TableStore& store, const CsvForm& form)
{
    writeHeader(out, "tabelle", form);
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r) {
            out << t + 1;
            writeRowValues(out, store[t][r], kTableShapes[t].values, form);
        }
}

void writeEditionCsv(std::ostream& out, const editions::Edition& edition, const CsvForm& form)
{
    writeHeader(out, "leistung", form);
    for (const editions::Service& service : edition.services)
        for (const TableRow& row : service.table.rows()) {
            out << service.key;
            writeRowValues(out, row, 1 + 2 * service.table.zones(), form);
        }
}

} // namespace vemro::tools

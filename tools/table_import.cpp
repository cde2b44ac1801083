// SPDX-License-Identifier: MIT
#include "tools/table_import.h"
#include "fees/tabelle.h"
#include "tools/data_check.h"
#include "tools/line_reader.h"
#include "tools/page_characters.h"
#include "tools/quoted_text.h"
#include "tools/table_csv.h"
#include "tools/tool_error.h"
#include "tools/utf8_text.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace vemro::tools {
namespace {

using Values = std::vector<std::int64_t>;

// A row's text in a finding: a whole table row, but never a page of text.
constexpr std::size_t kShownRowCharacters = 200;

// More candidate splits than this in one row mean text that is no table row.
constexpr std::size_t kMaxCandidates = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A table has at most 33 rows, and a copied page of it a few kilobytes: input beyond these
// bounds is no copy of a table, and reading it on would only fill the memory.
constexpr std::size_t kMaxRowLines = 1000;
constexpr std::uint64_t kMaxInputBytes = 16 << 20;

// "€" and "Euro" go.
using Replacement = std::pair<std::string_view, std::string_view>;

// `text` with every piece in `replacements` replaced, in one pass from left to right; the
// stretches between bytes that can begin a piece are copied whole.
std::string replaced(std::string_view text, std::span<const Replacement> replacements)
{
    std::string firstBytes;
    for (const Replacement& r : replacements)
        if (firstBytes.find(r.first.front()) == std::string::npos)
            firstBytes += r.first.front();
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t at = text.find_first_of(firstBytes);
        out.append(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at);
        const auto match = std::find_if(replacements.begin(), replacements.end(),
                                        [&](const Replacement& r) { return text.starts_with(r.first); });
        if (match == replacements.end()) {
            out += text.front();
            text.remove_prefix(1);
        } else {
            out += match->second;
            text.remove_prefix(match->first.size());
        }
    }
    return out;
}

constexpr Replacement kCurrency[] = {{"\xE2\x82\xAC", ""}, {"Euro", ""}, {"EUR", ""}};

std::string normalised(const std::string& line)
{
    // After the invisible characters are gone: "Eu\u200Bro" is "Euro" too.
    const std::string text = replaced(withPlainBlanks(line), kCurrency);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A line that starts like a row: with a digit, and at least one digit per value.
bool startsLikeRow(const std::string& text, int values)
{
    return !text.empty() && isDigit(text[0]) && std::count_if(text.begin(), text.end(), isDigit) >= values;
}

// A line that holds a row behind something else ("* 25.565 …", "a) 25.565 …"): from its
// first digit on, a row's characters only, with at least one digit per value.
bool rowBehindAPrefix(const std::string& text, int values)
{
    const std::size_t digit = text.find_first_of("0123456789");
    return digit != std::string::npos && digit > 0 &&
           text.find_first_not_of("0123456789. ", digit) == std::string::npos &&
           std::count_if(text.begin() + static_cast<std::ptrdiff_t>(digit), text.end(), isDigit) >= values;
}

// The first character of a row-like line that no row holds (digits, group and cell
// separators), or the end.
std::size_t foreignCharacter(const std::string& text)
{
    return text.find_first_not_of("0123456789. ");
}

// The rules a row's own values must keep, checked as soon as value `i` is known:
// each zone's maximum not below its minimum and equal to the next zone's minimum, the
// zones' minimums rising.
bool fitsTheRow(const Values& v, int zones)
{
    const std::size_t i = v.size() - 1;
    if (i == 0)
        return true;
    const int zone = static_cast<int>((i + 1) / 2); // value 2z − 1 is zone z's minimum
    if (zone > zones)
        return false;
    if (i % 2 == 0) // zone z's maximum
        return v[i] >= v[i - 1];
    // zone z's minimum (z ≥ 2): the previous zone's maximum, and above its minimum
    return zone == 1 || (v[i] == v[i - 1] && v[i] > v[i - 2]);
}

bool risesFrom(const Values& row, const Values& before)
{
    for (std::size_t c = 0; c < row.size(); ++c)
        if (row[c] <= before[c])
            return false;
    return true;
}

// Every split of `text` into `values` well-formed numbers that keep the row's own rules.
std::vector<Values> splits(const std::string& text, int values, int zones)
{
    // The grouping: "." where the line has one, else blanks (then a run of two or more
    // blanks always ends a cell).
    const char group = text.find('.') != std::string::npos ? '.' : ' ';
    std::vector<Values> found;
    Values cells;
    std::function<void(std::size_t)> cellAt = [&](std::size_t pos) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (static_cast<int>(cells.size()) == values) {
            if (pos == text.size() && found.size() <= kMaxCandidates)
                found.push_back(cells);
            return;
        }
        if (pos >= text.size() || !isDigit(text[pos]) || text[pos] == '0')
            return;
        // 1 to 3 leading digits, then groups of three behind the group separator.
        for (std::size_t lead = 1; lead <= 3 && pos + lead <= text.size() && isDigit(text[pos + lead - 1]); ++lead) {
            std::int64_t value = std::stoll(text.substr(pos, lead));
            std::size_t end = pos + lead;
            for (;;) {
                // The cell may end here: at the end, at a cell separator, or where the next
                // cell's digits follow at once.
                const bool atEnd = end == text.size();
                const bool atBlank = !atEnd && text[end] == ' ';
                const bool atDigit = !atEnd && isDigit(text[end]);
                if (atEnd || atBlank || atDigit) {
                    cells.push_back(value);
                    if (fitsTheRow(cells, zones))
                        cellAt(end);
                    cells.pop_back();
                }
                // Or go on with a group of three.
                const bool single =
                    end + 1 < text.size() && text[end] == group && (group != ' ' || text[end + 1] != ' ');
                if (!single || end + 4 > text.size() ||
                    !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(end + 1),
                                 text.begin() + static_cast<std::ptrdiff_t>(end + 4), isDigit))
                    break;
                if (value > (INT64_MAX - 999) / 1000)
                    break;
                value = value * 1000 + std::stoll(text.substr(end + 1, 3));
                end += 4;
            }
        }
    };
    cellAt(0);
    return found;
}

std::string shown(const Values& v)
{
    std::string text;
    for (const std::int64_t x : v)
        text += (text.empty() ? "" : " ") + std::to_string(x);
    return text;
}

// "; nicht übernommen: Zeile 3, 7, …" for the row count's message: at most ten lines.
std::string linesNotTaken(std::vector<std::uint64_t> lines)
{
    if (lines.empty())
        return "";
    constexpr std::size_t kShown = 10;
    std::sort(lines.begin(), lines.end());
    std::string text = lines.size() == 1 ? "; nicht übernommen: Zeile " : "; nicht übernommen: Zeilen ";
    for (std::size_t i = 0; i < std::min(lines.size(), kShown); ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    return lines.size() > kShown ? text + " und " + std::to_string(lines.size() - kShown) + " weitere" : text;
}

struct Candidate {
    std::uint64_t line;
    std::string text;
    std::vector<Values> splits;
};

} // namespace

Import importTable(std::istream& in, const std::string& file, int tabNr, bool partial)
{
    if (tabNr < 1 || tabNr > kTableCount)
        throw ToolError("unbekannte Tabelle " + std::to_string(tabNr) + " (1 bis 4)");
    const TableShape& shape = kTableShapes[static_cast<std::size_t>(tabNr - 1)];
    std::vector<Candidate> candidates;
    std::vector<std::string> foreign;    // row-like lines with other characters, never passed over in silence
    std::vector<std::uint64_t> notTaken; // the lines of those and of the rows that cannot be split one way
    std::string line;
    std::uint64_t bytes = 0;
    Utf8Text page(in, file);
    for (std::uint64_t lineNo = 1; readBoundedLine(page.stream(), line, file, lineNo); ++lineNo) {
        bytes += line.size() + 1;
        if (bytes > kMaxInputBytes)
            throw ToolError(file + ": mehr als " + std::to_string(kMaxInputBytes >> 20) +
                            " MiB, das ist keine kopierte Honorartafel; nichts geschrieben");
        const std::string text = normalised(line);
        const bool startsLike = startsLikeRow(text, shape.values);
        if (!startsLike && !rowBehindAPrefix(text, shape.values))
            continue;
        if (candidates.size() + foreign.size() == kMaxRowLines)
            throw ToolError(file + ": mehr als " + std::to_string(kMaxRowLines) +
                            " Zeilen, die wie Tafelzeilen aussehen, das ist keine Honorartafel; nichts geschrieben");
        const std::size_t other = startsLike ? foreignCharacter(text) : 0;
        if (other == std::string::npos) {
            candidates.push_back({lineNo, line, splits(text, shape.values, shape.zones())});
            continue;
        }
        foreign.push_back(file + ":" + std::to_string(lineNo) + ": Zeile " + quotedInput(line, kShownRowCharacters) +
                          " sieht wie eine Tafelzeile aus, " +
                          (startsLike
                               ? "enthält aber " + quotedInput(text.substr(other), 1)
                               : "beginnt aber mit " + quotedInput(text.substr(0, text.find_first_of("0123456789")))) +
                          "; nicht übernommen");
        notTaken.push_back(lineNo);
    }

    // Rows decide from the row before, once that is decided; a second pass lets a row
    // decided later decide the one before it.
    Import result;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t r = 0; r < candidates.size(); ++r) {
            auto& s = candidates[r].splits;
            if (r > 0 && candidates[r - 1].splits.size() == 1) {
                const Values& before = candidates[r - 1].splits.front();
                std::erase_if(s, [&](const Values& v) { return !risesFrom(v, before); });
            }
            if (r + 1 < candidates.size() && candidates[r + 1].splits.size() == 1) {
                const Values& after = candidates[r + 1].splits.front();
                std::erase_if(s, [&](const Values& v) { return !risesFrom(after, v); });
            }
        }

    result.findings = std::move(foreign);
    for (const Candidate& c : candidates) {
        const std::string where = file + ":" + std::to_string(c.line) + ": ";
        if (c.splits.size() == 1) {
            result.rows.push_back({c.line, c.splits.front()});
            continue;
        }
        notTaken.push_back(c.line);
        if (c.splits.empty()) {
            result.findings.push_back(where + "Zeile " + quotedInput(c.text, kShownRowCharacters) +
                                      " lässt sich nicht in " + std::to_string(shape.values) +
                                      " Zahlen teilen, die zur Tafel passen");
        } else {
            std::string options;
            for (std::size_t i = 0; i < std::min<std::size_t>(c.splits.size(), 4); ++i)
                options += "\n    " + shown(c.splits[i]);
            result.findings.push_back(where + "Zeile " + quotedInput(c.text, kShownRowCharacters) + " lässt sich auf " +
                                      std::to_string(c.splits.size()) + " Arten teilen:" + options);
        }
    }
    // What the checks of a data file find, by row and column.
    const std::string name = tableName(tabNr);
    for (std::size_t r = 1; r < result.rows.size(); ++r)
        for (std::size_t c = 0; c < result.rows[r].values.size(); ++c)
            if (result.rows[r].values[c] <= result.rows[r - 1].values[c])
                result.findings.push_back(file + ":" + std::to_string(result.rows[r].line) + ": " + name + ", Zeile " +
                                          std::to_string(r + 1) + ", Spalte " + std::to_string(c + 1) + ": " +
                                          std::to_string(result.rows[r].values[c]) +
                                          " nicht größer als in der Zeile davor (" +
                                          std::to_string(result.rows[r - 1].values[c]) + ")");
    if (candidates.empty() && result.findings.empty())
        throw ToolError(file + ": keine Tafelzeile gefunden");
    if (!partial && static_cast<int>(candidates.size()) != shape.rows) {
        const std::string after =
            result.rows.empty() ? "" : " (gelesen bis Kosten " + std::to_string(result.rows.back().values[0]) + ")";
        result.findings.push_back(file + ": " + name + " hat " + std::to_string(shape.rows) + " Zeilen, gefunden " +
                                  std::to_string(candidates.size()) + after +
                                  (static_cast<int>(candidates.size()) < shape.rows
                                       ? "; es fehlen " + std::to_string(shape.rows - candidates.size()) +
                                             " (mit --partial werden die gefundenen geschrieben)"
                                       : "") +
                                  linesNotTaken(std::move(notTaken)));
    }
    return result;
}

std::string importedCsv(int tabNr, const std::vector<ImportedRow>& rows)
{
    std::string csv = std::string(kCsvHeader) + '\n';
    for (const ImportedRow& row : rows) {
        csv += std::to_string(tabNr);
        for (int c = 0; c < kMaxValues; ++c)
            csv += "," + (static_cast<std::size_t>(c) < row.values.size() ? std::to_string(row.values[c]) : "");
        csv += '\n';
    }
    return csv;
}

} // namespace vemro::tools

// SPDX-License-Identifier: MIT
#include "tools/tables/table_import.h"
#include "fees/tabelle.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "tools/reading/line_reader.h"
#include "tools/reading/utf8_text.h"
#include "tools/tables/data_check.h"
#include "tools/tables/page_characters.h"
#include "tools/tables/row_splits.h"
#include "tools/tables/table_csv.h"

#include <algorithm>
#include <utility>

namespace vemro::tools {
namespace {

using Values = RowValues;

// A row's text in a finding: a whole table row, but never a page of text.
constexpr std::size_t kShownRowCharacters = 200;

// A table has at most 33 rows, and a copied page of it a few kilobytes: input beyond these
// bounds is no copy of a table, and reading it on would only fill the memory.
constexpr std::size_t kMaxRowLines = 1000;
// 16 << 20 is 16,777,216 bytes; the refusal shifts the bound back by 20 bits to print it as 16
// MiB.
constexpr std::uint64_t kMaxInputBytes = 16 << 20;

// The values of one split as plain digits with a blank between them and no grouping, so that rival
// splits of the same row can be told apart in a finding.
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
    // The list is a copy because it is sorted here: it arrives as the foreign lines first and the
    // undecided rows after them, each run in order but not the whole. Twelve lines give ten
    // numbers and " und 2 weitere".
    if (lines.empty())
        return "";
    constexpr std::size_t kShown = 10;
    std::sort(lines.begin(), lines.end());
    std::string text = lines.size() == 1 ? "; nicht übernommen: Zeile " : "; nicht übernommen: Zeilen ";
    for (std::size_t i = 0; i < std::min(lines.size(), kShown); ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    return lines.size() > kShown ? text + " und " + std::to_string(lines.size() - kShown) + " weitere" : text;
}

// A line that may be a table row. The number of splits is its state: one means decided, none that
// nothing fits, several that the row is still ambiguous. Splits are only ever removed after the
// line has been read.
struct Candidate {
    std::uint64_t line;
    std::string text;
    std::vector<Values> splits;
    bool asWritten = false; // whole numbers, one per value: the row itself, never split another way
};

} // namespace

// Works in passes: collect the row-like lines, let decided rows narrow their neighbours, sort the
// outcome into rows and findings, run the table check over the rows, then compare the row count.
// Rows may be filled even when there are findings, so a caller must look at the findings before
// using them.
Import importTable(std::istream& in, const std::string& file, int tabNr, bool partial)
{
    if (tabNr < 1 || tabNr > kTableCount)
        throw io::Refusal("unbekannte Tabelle " + std::to_string(tabNr) + " (1 bis 4)");
    const TableShape& shape = kTableShapes[static_cast<std::size_t>(tabNr - 1)];
    std::vector<Candidate> candidates;
    std::vector<std::string> foreign;    // row-like lines with other characters, never passed over in silence
    std::vector<std::uint64_t> notTaken; // the lines of those and of the rows that cannot be split one way
    std::string line;
    std::uint64_t bytes = 0;
    Utf8Text page(in, file);
    for (std::uint64_t lineNo = 1; readBoundedLine(page.stream(), line, file, lineNo); ++lineNo) {
        // The extra byte stands for the line break, so that a flood of empty lines reaches the
        // bound too.
        bytes += line.size() + 1;
        if (bytes > kMaxInputBytes)
            throw io::Refusal(file + ": mehr als " + std::to_string(kMaxInputBytes >> 20) +
                              " MiB, das ist keine kopierte Honorartafel; nichts geschrieben");
        const std::string text = pageLine(line);
        // Either test makes the line row-like, but only one that starts like a row can become a
        // candidate; a row behind a prefix is always reported as foreign.
        const bool startsLike = startsLikeRow(text, shape.values);
        if (!startsLike && !rowBehindAPrefix(text, shape.values))
            continue;
        // Tested before the line is added: the 1000th row-like line is still accepted, the next
        // one refuses the input.
        if (candidates.size() + foreign.size() == kMaxRowLines)
            throw io::Refusal(
                file + ": mehr als " + std::to_string(kMaxRowLines) +
                " Zeilen, die wie Tabellenzeilen aussehen, das ist keine Honorartafel; nichts geschrieben");
        const std::size_t other = foreignCharacter(text);
        if (startsLike && other == std::string::npos) {
            if (std::optional<Values> row = plainRow(text, shape.values))
                candidates.push_back({lineNo, line, {std::move(*row)}, true});
            else
                candidates.push_back({lineNo, line, rowSplits(text, shape.values, shape.zones())});
            continue;
        }
        // The order of the cases matters: a line that starts like a row gets here only with a
        // foreign character, so `other` is a valid position. Behind a prefix it may be npos, and
        // substr would throw.
        foreign.push_back(file + ":" + std::to_string(lineNo) + ": Zeile " +
                          io::quotedInput(line, kShownRowCharacters) + " sieht wie eine Tabellenzeile aus, " +
                          (startsLike ? "enthält aber " + io::quotedInput(text.substr(other), 1)
                                      : "beginnt aber mit " + io::quotedInput(text.substr(0, firstDigit(text)))) +
                          "; nicht übernommen");
        notTaken.push_back(lineNo);
    }

    // A row decided (one split left) settles its neighbours' splits, which may settle theirs
    // in turn, in either direction: until nothing changes.
    Import result;
    // Ends because splits are only erased, never added: a round that erases nothing is the last.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t r = 0; r < candidates.size(); ++r) {
            auto& s = candidates[r].splits;
            if (candidates[r].asWritten)
                continue;
            const std::size_t before = s.size();
            // Neighbours are the candidates before and after, even with skipped lines between
            // them, since costs and fees rise across a gap as well. A single split can be erased
            // here too; the row then has none and no longer constrains its neighbours.
            if (r > 0 && candidates[r - 1].splits.size() == 1) {
                const Values& previous = candidates[r - 1].splits.front();
                std::erase_if(s, [&](const Values& v) { return !risesFrom(v, previous); });
            }
            if (r + 1 < candidates.size() && candidates[r + 1].splits.size() == 1) {
                // The same test with the arguments swapped: here the next row must rise from this
                // one.
                const Values& next = candidates[r + 1].splits.front();
                std::erase_if(s, [&](const Values& v) { return !risesFrom(next, v); });
            }
            changed = changed || s.size() != before;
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
            result.findings.push_back(where + "Zeile " + io::quotedInput(c.text, kShownRowCharacters) +
                                      " lässt sich nicht in " + std::to_string(shape.values) +
                                      " Zahlen teilen, die zur Tabelle passen");
        } else {
            std::string options;
            // At most four of the splits are spelled out; the finding still gives their full
            // number.
            for (std::size_t i = 0; i < std::min<std::size_t>(c.splits.size(), 4); ++i)
                options += "\n    " + shown(c.splits[i]);
            result.findings.push_back(where + "Zeile " + io::quotedInput(c.text, kShownRowCharacters) +
                                      " lässt sich auf " + std::to_string(c.splits.size()) +
                                      " Arten teilen:" + options);
        }
    }
    // What check would find in the rows read, by the line of the row it names: an import
    // never writes a table that check calls wrong.
    FeeTable read{};
    // Rows beyond the size of FeeTable are left out of the check, which keeps the copy within the
    // array; the row count below still reports them unless `partial` is set.
    const int rowsRead = static_cast<int>(std::min(result.rows.size(), read.size()));
    for (std::size_t r = 0; r < static_cast<std::size_t>(rowsRead); ++r)
        for (std::size_t c = 0; c < result.rows[r].values.size(); ++c)
            read[r][c] = static_cast<double>(result.rows[r].values[c]);
    // The rows were copied without gaps, so a finding's row is also the index into result.rows and
    // leads back to the input line. A negative row belongs to no single line, and only the file is
    // named.
    for (const TableFinding& finding : checkTable(tabNr, read, rowsRead))
        result.findings.push_back(
            file + ":" +
            (finding.row < 0 ? "" : std::to_string(result.rows[static_cast<std::size_t>(finding.row)].line) + ":") +
            " " + finding.text);
    if (candidates.empty() && result.findings.empty())
        throw io::Refusal(file + ": keine Tabellenzeile gefunden");
    // Counts candidates, not rows taken: a row that could not be split was found, while a foreign
    // line counts as missing. With 32 candidates for 33 rows the text says "es fehlt 1" and then
    // names the lines not taken. The subtraction is unsigned, hence the comparison before it.
    if (!partial && static_cast<int>(candidates.size()) != shape.rows) {
        const std::string name = tableName(tabNr);
        const std::string after =
            result.rows.empty() ? "" : " (gelesen bis Kosten " + std::to_string(result.rows.back().values[0]) + ")";
        result.findings.push_back(file + ": " + name + " hat " + std::to_string(shape.rows) + " Zeilen, gefunden " +
                                  std::to_string(candidates.size()) + after +
                                  (static_cast<int>(candidates.size()) < shape.rows
                                       ? (shape.rows - candidates.size() == 1 ? "; es fehlt " : "; es fehlen ") +
                                             std::to_string(shape.rows - candidates.size()) +
                                             " (mit --partial werden die gefundenen geschrieben)"
                                       : "") +
                                  linesNotTaken(std::move(notTaken)));
    }
    return result;
}

// Every row gets kMaxValues fields after the table number, so its columns match the header. A
// table 3 row has seven values, and the fields of zones 4 and 5 follow as bare commas.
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

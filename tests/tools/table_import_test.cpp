// SPDX-License-Identifier: MIT
// Importing a fee table copied from a printed or online copy: the published rows rendered
// in each form such copies take, read back; typos reported with their row, never split
// another way.

#include "io/refusal.h"
#include "platform/utf8.h"
#include "tools/tables/table_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemro;
using namespace vemro::tools;
using Row = std::vector<std::int64_t>;

// The published rows: the CSV in tests/support/data, header skipped.
std::vector<Row> publishedRows(const char* file)
{
    std::ifstream in(std::filesystem::path(VEMRO_TEST_DATA) / file);
    std::string line;
    std::getline(in, line);
    std::vector<Row> rows;
    while (std::getline(in, line) && !line.empty()) {
        Row row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(std::stoll(field));
        rows.push_back(row);
    }
    return rows;
}

// A whole number grouped by threes with `separator`.
std::string grouped(std::int64_t value, const std::string& separator)
{
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), separator);
    return digits;
}

using Form = std::function<std::string(const Row&)>;

std::string joined(const Row& row, const std::string& group, const std::string& cell)
{
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c)
        text += (c ? cell : "") + grouped(row[c], group);
    return text;
}

// The forms copied tables take.
const struct {
    const char* name;
    Form render;
} kForms[] = {
    {"dots, blanks between cells", [](const Row& r) { return joined(r, ".", " "); }},
    {"dots, tabs between cells", [](const Row& r) { return joined(r, ".", "\t"); }},
    {"dots, bars between cells", [](const Row& r) { return "| " + joined(r, ".", " | ") + " |"; }},
    {"dots, no separator", [](const Row& r) { return joined(r, ".", ""); }},
    {"dots, no-break spaces between cells", [](const Row& r) { return joined(r, ".", "\xC2\xA0"); }},
    {"dots, the euro sign after the values", [](const Row& r) { return joined(r, ".", " ") + " \xE2\x82\xAC"; }},
    {"dots, EUR after the values", [](const Row& r) { return joined(r, ".", " ") + " EUR"; }},
    {"blanks, two between cells", [](const Row& r) { return joined(r, " ", "  "); }},
    {"no grouping, blanks between cells", [](const Row& r) { return joined(r, "", " "); }},
    {"no grouping, tabs between cells", [](const Row& r) { return joined(r, "", "\t"); }},
    // A browser collapses runs of blanks, and wide cells run into the one before.
    {"blanks collapsed, wide cells run together",
     [](const Row& r) {
         std::string text;
         for (std::size_t c = 0; c < r.size(); ++c)
             text += (c && r[c] < 100000 ? " " : "") + grouped(r[c], " ");
         return text;
     }},
};

const char kNoiseBefore[] = "Honorartafel zu § 16 Abs. 1\nAnrechenbare Kosten   Honorarzone I   Honorarzone II\n"
                            "Euro\tvon\tbis\tvon\tbis\n\n";
const char kNoiseAfter[] = "\n- 12 -\nDie Honorare sind nach der Honorarzone zu berechnen.\n";

std::string pageOf(const std::vector<Row>& rows, const Form& render)
{
    std::string page = kNoiseBefore;
    for (const Row& r : rows)
        page += render(r) + "\n";
    return page + kNoiseAfter;
}

Import imported(const std::string& page, int tabNr, bool partial = true)
{
    std::istringstream in(page);
    return importTable(in, "t.txt", tabNr, partial);
}

TEST(ImportTable, ReadsThePublishedRowsInEveryForm)
{
    for (const auto& [file, tabNr] :
         {std::pair{"paragraph16-published-rows.csv", 4}, std::pair{"paragraph78-published-rows.csv", 2}}) {
        const std::vector<Row> rows = publishedRows(file);
        ASSERT_FALSE(rows.empty()) << file;
        for (const auto& form : kForms) {
            const Import result = imported(pageOf(rows, form.render), tabNr);
            EXPECT_TRUE(result.findings.empty()) << form.name << ": " << result.findings.front();
            ASSERT_EQ(result.rows.size(), rows.size()) << form.name;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(result.rows[r].values, rows[r]) << form.name << ", row " << r + 1;
                EXPECT_EQ(result.rows[r].line, r + 5) << form.name; // after four lines of noise
            }
        }
    }
}

// A digit dropped or doubled anywhere in a row: the row is reported by its line, and no
// other split is taken for it.
TEST(ImportTable, ReportsEveryTypoWithItsRow)
{
    const std::vector<Row> rows = publishedRows("paragraph16-published-rows.csv");
    for (const auto& form : kForms)
        for (const std::size_t row : {std::size_t{0}, std::size_t{7}, rows.size() - 1})
            for (const std::size_t column : {std::size_t{0}, std::size_t{3}, std::size_t{10}})
                for (const bool doubled : {false, true}) {
                    std::vector<std::string> lines;
                    for (const Row& r : rows)
                        lines.push_back(form.render(r));
                    // The cell's last digit: the last digit of the cells up to it, rendered alone.
                    const Row upTo(rows[row].begin(), rows[row].begin() + static_cast<std::ptrdiff_t>(column) + 1);
                    const std::size_t digit = form.render(upTo).find_last_of("0123456789");
                    std::string& text = lines[row];
                    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(text[digit]))) << form.name << ": " << text;
                    if (doubled)
                        text.insert(digit, 1, text[digit]);
                    else
                        text.erase(digit, 1);
                    std::string page;
                    for (const std::string& l : lines)
                        page += l + "\n";
                    const Import result = imported(page, 4);
                    const std::string where = "t.txt:" + std::to_string(row + 1) + ": ";
                    const bool named = std::any_of(result.findings.begin(), result.findings.end(),
                                                   [&](const std::string& f) { return f.starts_with(where); });
                    EXPECT_TRUE(named) << form.name << ", row " << row + 1 << ", column " << column + 1
                                       << (doubled ? ", doubled: " : ", dropped: ") << text;
                    // Whole numbers are the row as written: a typo is named for what it is.
                    if (std::string(form.name).starts_with("no grouping")) {
                        for (const std::string& f : result.findings)
                            EXPECT_EQ(f.find("lässt sich"), std::string::npos) << f;
                    }
                }
}

// Rows of table 3 that run together (dots, no cell separator), where the structure alone
// decides: each case's page, and the rows it must give (none: a finding instead).
TEST(ImportTable, KeepsOnlySplitsThatFitAndNeverChoosesAmongSeveral)
{
    const struct {
        const char* what;
        const char* page;
        std::vector<Row> rows;
    } cases[] = {
        {"two splits fit: 90 939 2757… or 909 39 2757…", "909392.7572.7572.9502.9503.538\n", {}},
        {"the last zone's maximum equal to its minimum",
         "250.000 1.000 1.300 1.300 1.650 1.650 1.650\n",
         {{250000, 1000, 1300, 1300, 1650, 1650, 1650}}},
        {"the other split's zone 2 starts above zone 1's maximum",
         "3408388381.3151.3151.511\n",
         {{3, 40, 838, 838, 1315, 1315, 1511}}},
        {"the other split of the second row repeats or falls below the row before",
         "96851511.2161.2161.342\n962421.2551.2551.3191.3192.452\n",
         {{96, 8, 51, 51, 1216, 1216, 1342}, {962, 42, 1255, 1255, 1319, 1319, 2452}}},
        {"the first row's split is decided by the third, through the second",
         "909392.7572.7572.9502.9503.538\n959602.8002.8003.0003.0003.600\n5001.0003.0003.0003.2003.2003.800\n",
         {{90, 939, 2757, 2757, 2950, 2950, 3538},
          {95, 960, 2800, 2800, 3000, 3000, 3600},
          {500, 1000, 3000, 3000, 3200, 3200, 3800}}},
        {"the first row's split is decided by the fourth, through the third and the second",
         "909392.7572.7572.9502.9503.538\n959602.8002.8003.0003.0003.600\n979802.9002.9003.1003.1003.700\n"
         "5001.0003.0003.0003.2003.2003.800\n",
         {{90, 939, 2757, 2757, 2950, 2950, 3538},
          {95, 960, 2800, 2800, 3000, 3000, 3600},
          {97, 980, 2900, 2900, 3100, 3100, 3700},
          {500, 1000, 3000, 3000, 3200, 3200, 3800}}},
    };
    for (const auto& c : cases) {
        const Import result = imported(c.page, 3);
        std::vector<Row> rows;
        for (const ImportedRow& r : result.rows)
            rows.push_back(r.values);
        EXPECT_EQ(rows, c.rows) << c.what;
        // (Rows made up to be split, not a fee table's: what check finds in them is not asked.)
        const bool splitFinding = std::any_of(result.findings.begin(), result.findings.end(), [](const std::string& f) {
            return f.find("lässt sich") != std::string::npos;
        });
        EXPECT_EQ(splitFinding, c.rows.empty()) << c.what;
        if (c.rows.empty() && !result.findings.empty()) {
            EXPECT_NE(result.findings[0].find("lässt sich auf 2 Arten teilen"), std::string::npos)
                << result.findings[0];
        }
    }
}

// Copies from web pages carry invisible characters: a byte-order mark, zero-width spaces,
// soft hyphens. They are nothing; a line that starts like a row but holds other characters
// is named, also on a partial page, so that no row is lost without a word.
TEST(ImportTable, InvisibleCharactersAreNothingAndNoRowIsLostSilently)
{
    const std::vector<Row> rows = publishedRows("paragraph78-published-rows.csv");
    std::vector<std::string> lines;
    for (const Row& r : rows)
        lines.push_back(kForms[0].render(r));
    lines[0] = "\xEF\xBB\xBF" + lines[0];
    lines[1].insert(3, "\xE2\x80\x8B");
    lines[2].insert(1, "\xC2\xAD");
    // A currency word split by an invisible character is still the currency word.
    lines[3].insert(lines[3].find(' '), " Eu\xE2\x80\x8Bro");
    std::string page;
    for (const std::string& l : lines)
        page += l + "\n";
    const Import clean = imported(page, 2);
    EXPECT_TRUE(clean.findings.empty()) << clean.findings.front();
    ASSERT_EQ(clean.rows.size(), rows.size());

    lines[1].insert(lines[1].size() - 2, "*");
    page.clear();
    for (const std::string& l : lines)
        page += l + "\n";
    for (const bool partial : {true, false}) {
        const Import result = imported(page, 2, partial);
        ASSERT_FALSE(result.findings.empty());
        EXPECT_TRUE(result.findings[0].starts_with("t.txt:2: Zeile ")) << result.findings[0];
        EXPECT_NE(result.findings[0].find("sieht wie eine Tabellenzeile aus, enthält aber \"*\""), std::string::npos)
            << result.findings[0];
    }
}

// What lays out a page (right-aligned columns, page breaks, direction marks, spaces of every
// width, a stray byte) is a blank: no row is lost behind it. A row behind anything else is
// named, and without --partial the row count names the lines not taken.
TEST(ImportTable, LayoutCharactersAreBlanksAndRowsBehindOthersAreNamed)
{
    const std::vector<Row> rows = publishedRows("paragraph78-published-rows.csv");
    const struct {
        const char* what;
        const char* before;
    } blanks[] = {
        {"figure space", "\xE2\x80\x87"},
        {"form feed", "\f"},
        {"left-to-right mark", "\xE2\x80\x8E"},
        {"right-to-left mark", "\xE2\x80\x8F"},
        {"en space", "\xE2\x80\x82"},
        {"em space", "\xE2\x80\x83"},
        {"ideographic space", "\xE3\x80\x80"},
        {"hair space", "\xE2\x80\x8A"},
        {"vertical tab", "\v"},
        {"next line", "\xC2\x85"},
        {"line separator", "\xE2\x80\xA8"},
        {"byte that is not UTF-8", "\xFF"},
    };
    for (const auto& blank : blanks) {
        std::string page;
        for (const Row& r : rows)
            page += std::string(blank.before) + kForms[4].render(r) + "\n"; // blanks group the digits
        const Import result = imported(page, 2);
        EXPECT_TRUE(result.findings.empty()) << blank.what << ": " << result.findings.front();
        EXPECT_EQ(result.rows.size(), rows.size()) << blank.what;
    }

    std::string page;
    for (std::size_t r = 0; r < rows.size(); ++r)
        page += (r == 1 ? "* " : "") + kForms[0].render(rows[r]) + "\n";
    const Import partial = imported(page, 2);
    ASSERT_EQ(partial.findings.size(), 1u);
    EXPECT_TRUE(partial.findings[0].starts_with("t.txt:2: Zeile \"* 500.000 ")) << partial.findings[0];
    EXPECT_NE(partial.findings[0].find("sieht wie eine Tabellenzeile aus, beginnt aber mit \"* \"; nicht übernommen"),
              std::string::npos)
        << partial.findings[0];
    const Import whole = imported(page, 2, false);
    ASSERT_EQ(whole.findings.size(), 2u);
    EXPECT_NE(whole.findings[1].find("hat 6 Zeilen, gefunden 3 (gelesen bis Kosten 5000000); es fehlen 3 "
                                     "(mit --partial werden die gefundenen geschrieben); nicht übernommen: Zeile 2"),
              std::string::npos)
        << whole.findings[1];
}

// Notepad's "Unicode" and PowerShell 5's ">" write UTF-16 with a byte-order mark; old Mac
// copies end their lines with a CR alone. UTF-32 is named for what it is.
TEST(ImportTable, ReadsUtf16AndLinesEndedByCarriageReturns)
{
    const std::vector<Row> rows = publishedRows("paragraph16-published-rows.csv");
    const std::string page = pageOf(rows, kForms[0].render) + "Seite – Ende\n";
    const std::u16string units = vemro::utf16FromUtf8(page);
    const auto encoded = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : units) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    std::string oldMac = page;
    std::replace(oldMac.begin(), oldMac.end(), '\n', '\r');
    for (const auto& [what, text] :
         {std::pair{"UTF-16 little-endian", encoded(false)}, std::pair{"UTF-16 big-endian", encoded(true)},
          std::pair{"CR line ends", oldMac}}) {
        const Import result = imported(text, 4);
        EXPECT_TRUE(result.findings.empty()) << what << ": " << result.findings.front();
        ASSERT_EQ(result.rows.size(), rows.size()) << what;
        EXPECT_EQ(result.rows.back().values, rows.back()) << what;
        EXPECT_EQ(result.rows.back().line, rows.size() + 4) << what;
    }

    // What UTF-16 can hold wrong: a character beyond U+FFFF is quoted as itself; a lone high
    // surrogate before a line end is U+FFFD and leaves the next line its own; a page cut to an
    // odd length ends in U+FFFD, and its last line is named, not taken.
    const auto littleEndian = [](const std::u16string& text) {
        std::string bytes = "\xFF\xFE";
        for (const char16_t unit : text)
            bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        return bytes;
    };
    const std::vector<Row> insulation = publishedRows("paragraph78-published-rows.csv");
    std::u16string first = vemro::utf16FromUtf8(kForms[0].render(insulation[0]));
    const std::u16string second = vemro::utf16FromUtf8(kForms[0].render(insulation[1]) + "\n");
    const std::u16string smile = u"\U0001F600";
    const Import beyond = imported(littleEndian(first.substr(0, 8) + smile + first.substr(8) + u"\n" + second), 2);
    ASSERT_FALSE(beyond.findings.empty());
    EXPECT_NE(beyond.findings[0].find("enthält aber \"\xF0\x9F\x98\x80\""), std::string::npos) << beyond.findings[0];
    const Import lone = imported(littleEndian(first + u"\xD83D\n" + second), 2);
    ASSERT_EQ(lone.rows.size(), 1u);
    EXPECT_EQ(lone.rows[0].line, 2u);
    ASSERT_FALSE(lone.findings.empty());
    EXPECT_TRUE(lone.findings[0].starts_with("t.txt:1: ")) << lone.findings[0];
    std::string rowsPage = kNoiseBefore;
    for (const Row& r : rows)
        rowsPage += kForms[0].render(r) + "\n";
    std::string cut = littleEndian(vemro::utf16FromUtf8(rowsPage));
    cut.pop_back(); // half of the last line end
    const Import odd = imported(cut, 4);
    EXPECT_EQ(odd.rows.size(), rows.size() - 1);
    ASSERT_FALSE(odd.findings.empty());
    const std::string lastLine = "t.txt:" + std::to_string(rows.size() + 4) + ": ";
    EXPECT_TRUE(std::any_of(odd.findings.begin(), odd.findings.end(), [&](const std::string& f) {
        return f.starts_with(lastLine) && f.find("\xEF\xBF\xBD") != std::string::npos;
    })) << odd.findings[0];

    try {
        imported(std::string("\xFF\xFE\0\0", 4) + "2\0\0\0", 4);
        ADD_FAILURE() << "UTF-32 read";
    } catch (const io::Refusal& e) {
        EXPECT_STREQ(e.what(), "t.txt: ist in UTF-32 gespeichert; lesbar sind UTF-8 und UTF-16");
    }
}

// One row more than the table has is as wrong as one too few, unless the page is partial.
TEST(ImportTable, TooManyRowsAreAFinding)
{
    std::vector<Row> rows;
    for (std::int64_t r = 1; r <= 30; ++r) {
        Row row{25000 * r};
        // Zone z's maximum is zone z + 1's minimum; the zones' fees in the same ratios in
        // every row, as a table has them.
        for (int zone = 0; zone <= 5; ++zone)
            for (int twice = 0; twice < (zone == 0 || zone == 5 ? 1 : 2); ++twice)
                row.push_back(std::llround(2000.0 * static_cast<double>(r) * std::pow(1.2, zone)));
        rows.push_back(row);
    }
    const std::string page = pageOf(rows, kForms[0].render);
    const Import whole = imported(page, 4, false);
    ASSERT_EQ(whole.findings.size(), 1u);
    EXPECT_NE(whole.findings[0].find("hat 29 Zeilen, gefunden 30 (gelesen bis Kosten 750000)"), std::string::npos)
        << whole.findings[0];
    EXPECT_TRUE(imported(page, 4, true).findings.empty());
}

TEST(ImportTable, NamesWhatIsMissingAndWritesTheCsvThatBuildReads)
{
    const std::vector<Row> rows = publishedRows("paragraph16-published-rows.csv");
    const Import whole = imported(pageOf(rows, kForms[0].render), 4, false);
    ASSERT_EQ(whole.findings.size(), 1u);
    EXPECT_NE(whole.findings[0].find("hat 29 Zeilen, gefunden 16 (gelesen bis Kosten 1000000); es fehlen 13"),
              std::string::npos)
        << whole.findings[0];

    // Table 3 has three zones: seven values a row, zones 4 and 5 left empty.
    const Row three = {10000, 100, 120, 120, 150, 150, 190};
    const Import t3 = imported(kForms[0].render(three) + "\n", 3);
    ASSERT_TRUE(t3.findings.empty());
    EXPECT_EQ(importedCsv(3, t3.rows),
              "tabelle,kosten,z1_von,z1_bis,z2_von,z2_bis,z3_von,z3_bis,z4_von,z4_bis,z5_von,z5_bis\n"
              "3,10000,100,120,120,150,150,190,,,,\n");
}

} // namespace

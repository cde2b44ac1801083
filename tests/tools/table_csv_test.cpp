// SPDX-License-Identifier: MIT
// The data tool's CSV tables, read and written, and its plot of a table store.

#include "fees/data_file_layout.h"
#include "io/refusal.h"
#include "tests/support/fixture_tables.h"
#include "tools/tables/data_check.h"
#include "tools/tables/table_csv.h"
#include "tools/tables/table_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemro;
using namespace vemro::tools;
using fixture::readText;
using fixture::writeText;

std::string csvOf(const TableStore& store)
{
    std::ostringstream out;
    writeTableCsv(out, store);
    return out.str();
}

TEST(TableCsv, WhatIsWrittenReadsBackBitForBit)
{
    fixture::TemporaryWorkingDir dir;
    TableStore store = fixture::numberedStore();
    store[0][3][4] = std::numeric_limits<double>::quiet_NaN();
    store[1][0][1] = -std::numeric_limits<double>::infinity();
    store[2][5][2] = -0.0;
    store[3][7][8] = 0.1;
    store[3][8][0] = std::numeric_limits<double>::max();
    store[3][8][1] = std::numeric_limits<double>::denorm_min();
    writeText("all.csv", csvOf(store));
    EXPECT_EQ(dataFileBytes(readTableCsv({"all.csv"})), dataFileBytes(store));
    EXPECT_EQ(csvOf(readTableCsv({"all.csv"})), csvOf(store));
}

// Plain decimal notation, the shortest digits that read back: as a spreadsheet reads it.
TEST(TableCsv, WritesPlainDecimalNumbers)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{35000000, "35000000"}, {0.1, "0.1"},       {-0.0, "-0"},
                 {25565, "25565"},       {1234.5, "1234.5"}, {1e21, "1000000000000000000000"},
                 {1.5e-7, "0.00000015"}};
    for (const auto& c : cases)
        EXPECT_EQ(csvValue(c.value), c.text);
}

TEST(TableCsv, NamesTheFileAndLineOfBadInput)
{
    fixture::TemporaryWorkingDir dir;
    const std::string good = csvOf(fixture::numberedStore());
    const auto firstLineOf = [&](int table) {
        const std::size_t at = good.find("\n" + std::to_string(table) + ",") + 1;
        return good.substr(at, good.find('\n', at) - at);
    };
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"bad number", "# comment\n1,10,abc,,,,,,,,,\n", "t.csv:2: \"abc\" in Spalte 3 ist keine Zahl"},
        {"unknown table", "7,1,2,3,4,5,6,7,8,9,10,11\n",
         "t.csv:1: unbekannte Tabelle \"7\" (1 bis 4; die Zeile hat 12 Felder, getrennt durch \",\")"},
        {"a table number that is no whole number", "1,5;1;2;3;4;5;6;7;8;9;10;11\n",
         "t.csv:1: unbekannte Tabelle \"1,5\" (1 bis 4; die Zeile hat 12 Felder, getrennt durch \";\")"},
        {"a table number as a value's bits", "0x3FF0000000000000,1,2,3,4,5,6,7,8,9,10,11\n",
         "t.csv:1: unbekannte Tabelle \"0x3FF0000000000000\" (1 bis 4; die Zeile hat 12 Felder, getrennt durch \",\")"},
        {"too many fields, tabs", "1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n",
         "t.csv:1: 13 Felder statt 12 (getrennt durch Tabulatoren)"},
        {"a no-break space grouping thousands",
         "1;25\xC2\xA0"
         "565;1;1;1;1;1;1;1;1;1;1\n",
         "t.csv:1: \"25\xC2\xA0"
         "565\" in Spalte 2 ist keine Zahl (enthält U+00A0 (geschütztes Leerzeichen)"},
        {"a blank grouping thousands", "1,25 565,1,1,1,1,1,1,1,1,1,1\n",
         "t.csv:1: \"25 565\" in Spalte 2 ist keine Zahl (enthält ein Leerzeichen"},
        {"too few fields", "1,1,2\n", "t.csv:1: 3 Felder statt 12"},
        {"zone 4 in table 3", "3,1,2,3,4,5,6,7,8,,,\n", "t.csv:1: Spalte 9 muss in Tabelle 3 leer sein"},
        {"a missing table", firstLineOf(1) + "\n", "Tabelle 1 hat 1 statt 33 Zeilen"},
        {"a row too many", good + firstLineOf(2) + "\n", "Zeilen"},
        // Hostile input: quoted short, with what could steer a terminal escaped.
        {"terminal escapes in a field", "1,10,\x1b[2J\x1b]0;title\x07,,,,,,,,,\n",
         "t.csv:1: \"\\x1B[2J\\x1B]0;title\\x07\" in Spalte 3 ist keine Zahl"},
        {"a huge field", "1,10," + std::string(60000, '9') + "x,,,,,,,,,\n",
         "t.csv:1: \"" + std::string(40, '9') + "\"… in Spalte 3 ist keine Zahl"},
        {"bytes that are not UTF-8", "\xff\xc0\xaf\xed\xa0\x80,1\n",
         "unbekannte Tabelle \"\\xFF\\xC0\\xAF\\xED\\xA0\\x80\""},
        {"a line without end", std::string(200000, '1'), "t.csv:1: Zeile länger als 65536 Bytes"},
        {"a byte-order mark is not the first line's", "\xEF\xBB\xBF#" + std::string(65535, 'x') + "\n",
         "Tabelle 1 hat 0 statt 33 Zeilen"},
    };
    for (const auto& c : cases) {
        writeText("t.csv", c.text);
        try {
            readTableCsv({"t.csv"});
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const io::Refusal& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
            EXPECT_LT(message.size(), 200u) << c.name;
            for (const char ch : message)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << c.name << ": a control character in " << message;
        }
    }
}

TEST(TableCsv, SkipsTheByteOrderMarkOfASpreadsheetsFile)
{
    fixture::TemporaryWorkingDir dir;
    const TableStore store = fixture::numberedStore();
    writeText("bom.csv", "\xEF\xBB\xBF" + csvOf(store));
    EXPECT_EQ(csvOf(readTableCsv({"bom.csv"})), csvOf(store));

    // Saved by Notepad as "Unicode": UTF-16 little-endian with its mark; and old Mac line ends.
    std::string csv = csvOf(store), utf16 = "\xFF\xFE";
    std::replace(csv.begin(), csv.end(), '\n', '\r');
    for (const char c : csv)
        utf16 += std::string{c, '\0'};
    writeText("unicode.csv", utf16);
    EXPECT_EQ(csvOf(readTableCsv({"unicode.csv"})), csvOf(store));
}

// German Excel saves ";" between fields, decimal commas, perhaps thousands points, fields in
// quotes, CR LF, Windows-1252 text in comments; dump --excel writes that form, build reads it.
TEST(TableCsv, ReadsAndWritesExcelsGermanForm)
{
    fixture::TemporaryWorkingDir dir;
    TableStore store = fixture::numberedStore();
    store[3][28][10] = 1234567.5;
    std::ostringstream excel;
    writeTableCsv(excel, store, kExcelCsv);
    EXPECT_TRUE(excel.str().starts_with("tabelle;kosten;z1_von;z1_bis;z2_von;")) << excel.str().substr(0, 80);
    EXPECT_NE(excel.str().find("\r\n1;0,25;1,25;2,25;"), std::string::npos) << excel.str().substr(0, 200);
    writeText("excel.csv", excel.str());
    EXPECT_EQ(csvOf(readTableCsv({"excel.csv"})), csvOf(store));

    // As Excel shows a table it was given: quotes, thousands points, a comment in its code page.
    std::string shown = excel.str();
    shown.replace(shown.find("1234567,5"), 9, "\"1.234.567,5\"");
    shown.insert(shown.find("\r\n") + 2, "# Geb\xE4ude\r\n");
    writeText("shown.csv", shown);
    EXPECT_EQ(csvOf(readTableCsv({"shown.csv"})), csvOf(store));

    // As German Excel saves a sheet that was edited: an empty column more on every line (a
    // cell beyond the table once used), empty formatted rows between and after the tables,
    // the table numbers formatted with decimals, a comment it had to quote for its ";".
    std::string edited;
    std::istringstream lines(excel.str());
    for (std::string line; std::getline(lines, line);) {
        line.pop_back(); // the CR
        if (line.starts_with("2;"))
            line.replace(0, 1, "2,0");
        edited +=
            line + ";\r\n" + (line.starts_with("tabelle") ? "\"# Beispielwerte; Stand 2025\";;;;;;;;;;;\r\n" : "");
        if (line.starts_with("1;") && edited.size() % 3 == 0)
            edited += ";;;;;;;;;;;;\r\n";
    }
    edited += ";;;;;;;;;;;\r\n;;;;;;;;;;;;\r\n";
    writeText("edited.csv", edited);
    EXPECT_EQ(csvOf(readTableCsv({"edited.csv"})), csvOf(store));

    // Excel's "Unicode-Text": tabs between the fields, UTF-16 little-endian with its mark;
    // and the same tab-separated in UTF-8.
    std::string tabbed = excel.str();
    std::replace(tabbed.begin(), tabbed.end(), ';', '\t');
    writeText("tabbed.txt", tabbed);
    EXPECT_EQ(csvOf(readTableCsv({"tabbed.txt"})), csvOf(store));
    std::string unicodeText = "\xFF\xFE";
    for (const char c : tabbed)
        unicodeText += std::string{c, '\0'};
    writeText("unicode.txt", unicodeText);
    EXPECT_EQ(csvOf(readTableCsv({"unicode.txt"})), csvOf(store));

    // Negative values with thousands points, by one rule however many digits lead.
    TableStore negative = store;
    negative[0][0][1] = -123456;
    negative[0][0][2] = -12345;
    std::string signs = excel.str();
    const std::size_t row = signs.find("\r\n1;") + 2;
    const std::size_t second = signs.find(';', signs.find(';', row) + 1) + 1;
    signs.replace(second, signs.find(';', signs.find(';', second) + 1) - second, "-123.456;-12.345");
    writeText("signs.csv", signs);
    EXPECT_EQ(csvOf(readTableCsv({"signs.csv"})), csvOf(negative));

    // A point that groups no thousands is no number of this form.
    std::string badPoint = excel.str();
    badPoint.replace(badPoint.find("1234567,5"), 9, "12.34");
    writeText("bad.csv", badPoint);
    EXPECT_THROW(readTableCsv({"bad.csv"}), io::Refusal);
}

TEST(PlotTables, LeavesOutWhatALogarithmicAxisCannotShow)
{
    TableStore store = fixture::numberedStore();
    store[0][0][0] = 5e-324; // the smallest double: its decade 10^-324 is no double
    store[0][1][1] = 1.7976931348623157e308;
    store[1][0][1] = 0;
    store[1][0][2] = -5;
    store[1][1][1] = std::numeric_limits<double>::infinity();
    store[1][2][1] = std::numeric_limits<double>::quiet_NaN();
    const std::string svg = plotTablesSvg(store);
    for (const char* bad : {"inf", "nan", "NaN\"", "e+"})
        EXPECT_EQ(svg.find(bad), std::string::npos) << bad;
    EXPECT_NE(svg.find(">4 Werte nicht gezeigt (null, negativ, unendlich oder NaN)<"), std::string::npos);
}

} // namespace

// SPDX-License-Identifier: MIT
// Where the programs write, and how their messages show outside input.

#include "io/document_output.h"
#include "io/output_file.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

using namespace vemro;
using fixture::readText;
using fixture::writeText;

// The system's own paths (the hostile cases are the hostile part of data_tool_cli.sh).
TEST(WriteOutput, CreatesAndReplacesFilesRefusesAnInputAndStreamsToNul)
{
    fixture::TemporaryWorkingDir dir;
    io::writeOutput("neu.svg", "erste");
    EXPECT_EQ(readText("neu.svg"), "erste");
    io::writeOutput("neu.svg", "zweite, länger");
    EXPECT_EQ(readText("neu.svg"), "zweite, länger");

    writeText("tafel.csv", "Eingabe");
    EXPECT_THROW(io::writeOutput("tafel.csv", "Ausgabe", {"andere.csv", "tafel.csv"}), io::Refusal);
    EXPECT_EQ(readText("tafel.csv"), "Eingabe");

#ifdef _WIN32
    // Elsewhere a device is tried in a folder of the test's own (data_tool_cli.sh, hostile):
    // a tool that replaced it would replace the system's.
    io::writeOutput("NUL", "verworfen");
#endif
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2)
        << "a temporary file was left behind";
}

// A document is written new or over a document of its kind only: never over the tables, a
// CSV, a folder or a write-protected file, which keep what they held.
TEST(WriteDocument, ReplacesOnlyAnOldDocumentOfItsKind)
{
    fixture::TemporaryWorkingDir dir;
    io::writeDocument("angebot.pdf", "%PDF-1.4 neu", io::kPdfDocument);
    io::writeDocument("angebot.pdf", "%PDF-1.4 neuer", io::kPdfDocument);
    EXPECT_EQ(readText("angebot.pdf"), "%PDF-1.4 neuer");

    writeText("tafeln.csv", "kosten,z1_von");
    writeText("kurz.pdf", "%PD");
    std::filesystem::create_directory("ordner.pdf");
    writeText("alt.pdf", "%PDF-1.4 alt");
    std::filesystem::permissions("alt.pdf", std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const struct {
        const char* file;
        const char* why;
    } refused[] = {
        {"tafeln.csv", "tafeln.csv: ist keine PDF-Datei und wird nicht überschrieben"},
        {"kurz.pdf", "kurz.pdf: ist keine PDF-Datei und wird nicht überschrieben"},
        {"ordner.pdf", "ordner.pdf: ist keine PDF-Datei und wird nicht überschrieben"},
        {"alt.pdf", "alt.pdf: ist schreibgeschützt und wird nicht überschrieben"},
    };
    for (const auto& r : refused) {
        try {
            io::writeDocument(r.file, "%PDF-1.4 neu", io::kPdfDocument);
            ADD_FAILURE() << r.file << " was written";
        } catch (const io::Refusal& refusal) {
            EXPECT_EQ(std::string(refusal.what()), r.why);
        }
    }
    EXPECT_EQ(readText("tafeln.csv"), "kosten,z1_von");
    EXPECT_EQ(readText("kurz.pdf"), "%PD");
    EXPECT_EQ(readText("alt.pdf"), "%PDF-1.4 alt");
    std::filesystem::permissions("alt.pdf", std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST(QuotedInput, ShowsAShortPrefixWithControlsAndBadBytesEscaped)
{
    const struct {
        std::string input;
        std::string shown;
    } cases[] = {
        {"abc", "\"abc\""},
        {"Gebäude §", "\"Gebäude §\""},
        {"a\"b\\c", "\"a\\x22b\\x5Cc\""},
        {"\t\r\x7f", "\"\\x09\\x0D\\x7F\""},
        {"\xc2\x9b"
         "2J",
         "\"\\xC2\\x9B2J\""},                             // the C1 control CSI
        {"\xe2\x82", "\"\\xE2\\x82\""},                   // a cut sequence
        {"\xf4\x90\x80\x80", "\"\\xF4\\x90\\x80\\x80\""}, // above U+10FFFF
        {std::string(39, 'x') + "ä", "\"" + std::string(39, 'x') + "ä\""},
        {std::string(39, 'x') + "äb", "\"" + std::string(39, 'x') + "ä\"…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(io::quotedInput(c.input), c.shown);

    // A file name is quoted only for what can steer a terminal, not for Windows' separator.
    EXPECT_EQ(io::shownFileName("C:\\Tafeln\\\"V\".dat"), "C:\\Tafeln\\\"V\".dat");
    EXPECT_EQ(io::shownFileName("C:\\T\x1b[2J.dat"), "\"C:\\x5CT\\x1B[2J.dat\"");
}

} // namespace

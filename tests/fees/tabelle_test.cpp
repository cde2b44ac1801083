// SPDX-License-Identifier: MIT
// Loading the data file "Vemro.dat" from the working directory into the table store.

#include "fees/data_file_layout.h"
#include "fees/tabelle.h"
#include "platform/in_out_error.h"
#include "platform/system_error_text.h"
#include "tests/support/fixture_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using namespace vemro;
namespace fs = std::filesystem;

// The expected store after loading the first `values` values of the numbered fixture,
// then `partialBytes` bytes of the next one.
TableStore expectedAfter(int values, int partialBytes = 0)
{
    // The numbered fixture holds value n + 0.25 at the n-th place of the file (from 0).
    TableStore expected{};
    int n = 0;
    forEachValueInFileOrder(expected, [&](double& value) {
        if (n < values) {
            value = n + 0.25;
        } else if (n == values && partialBytes > 0) {
            const auto bits = std::bit_cast<std::uint64_t>(n + 0.25);
            const std::uint64_t mask = (std::uint64_t{1} << (8 * partialBytes)) - 1;
            value = std::bit_cast<double>(bits & mask);
        }
        ++n;
    });
    return expected;
}

std::vector<unsigned char> numberedBytes(std::size_t size)
{
    auto bytes = dataFileBytes(fixture::numberedStore());
    bytes.resize(size, 0xAB); // bytes past the 902nd value must never be read
    return bytes;
}

struct LoadCase {
    const char* name;
    std::function<void()> makeFile; // in the temporary working folder
    std::optional<int> code;        // the failure code, none when the load succeeds
    const char* text;
    TableStore expected;
};

class TabellenLesenTest : public testing::TestWithParam<LoadCase> {};

TEST_P(TabellenLesenTest, LoadsWhatTheFileHoldsAndReportsTheFirstFailure)
{
    const LoadCase& c = GetParam();
    fixture::TemporaryWorkingDir dir;
    c.makeFile();
    Tabelle = {};

    if (c.code) {
        try {
            TabellenLesen();
            FAIL() << "no failure raised";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.code(), *c.code);
            EXPECT_STREQ(e.what(), c.text);
        }
    } else {
        EXPECT_NO_THROW(TabellenLesen());
    }
    // Compare bit patterns, so that a cut value's bytes are checked exactly.
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kMaxRows; ++r)
            for (int v = 0; v < kMaxValues; ++v)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(Tabelle[t][r][v]),
                          std::bit_cast<std::uint64_t>(c.expected[t][r][v]))
                    << "table " << t + 1 << " row " << r + 1 << " value " << v + 1;
}

const auto writeSize = [](std::size_t size) {
    return [size] { fixture::writeFile("Vemro.dat", numberedBytes(size)); };
};

INSTANTIATE_TEST_SUITE_P(
    DataFiles, TabellenLesenTest,
    testing::Values(LoadCase{"exactly_7216_bytes_fill_all_tables", writeSize(7216), {}, "", expectedAfter(902)},
                    LoadCase{"a_longer_file_loads_the_same", writeSize(7300), {}, "", expectedAfter(902)},
                    LoadCase{"7215_bytes_cut_the_last_value", writeSize(7215), 100,
                             "Versuch hinter dem Dateiende zu lesen", expectedAfter(901, 7)},
                    LoadCase{"7208_bytes_end_on_a_value_boundary", writeSize(7208), 100,
                             "Versuch hinter dem Dateiende zu lesen", expectedAfter(901)},
                    LoadCase{"an_empty_file_loads_nothing", writeSize(0), 100, "Versuch hinter dem Dateiende zu lesen",
                             expectedAfter(0)},
                    LoadCase{"a_value_cut_after_three_bytes", writeSize(8 * 400 + 3), 100,
                             "Versuch hinter dem Dateiende zu lesen", expectedAfter(400, 3)},
                    LoadCase{"no_file", [] {}, 2, "Datei nicht gefunden", expectedAfter(0)},
                    LoadCase{"a_read_only_file_loads",
                             [] {
                                 fixture::writeFile("Vemro.dat", numberedBytes(7216));
                                 fs::permissions("Vemro.dat", fs::perms::owner_read | fs::perms::group_read);
                             },
                             {},
                             "",
                             expectedAfter(902)}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

#ifdef _WIN32
// Windows' own error numbers are the codes.
INSTANTIATE_TEST_SUITE_P(WindowsFiles, TabellenLesenTest,
                         testing::Values(LoadCase{"a_folder_is_refused", [] { fs::create_directory("Vemro.dat"); }, 5,
                                                  "Dateizugriff verweigert", expectedAfter(0)}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(
    PosixFiles, TabellenLesenTest,
    testing::Values(LoadCase{"a_folder_fails_on_its_first_read", [] { fs::create_directory("Vemro.dat"); }, EISDIR,
                             "E/A-Fehler 21", expectedAfter(0)},
                    LoadCase{"a_link_through_a_plain_file",
                             [] {
                                 fixture::writeFile("plain", {});
                                 fs::create_symlink("plain/Vemro.dat", "Vemro.dat");
                             },
                             3, "Ungültiger Dateiname", expectedAfter(0)},
                    LoadCase{"a_link_loop", [] { fs::create_symlink("Vemro.dat", "Vemro.dat"); }, 3,
                             "Ungültiger Dateiname", expectedAfter(0)},
                    // A FIFO without a writer must not block: it reads as empty.
                    LoadCase{"a_fifo_without_a_writer_reads_as_empty",
                             [] { ASSERT_EQ(::mkfifo("Vemro.dat", 0600), 0) << std::strerror(errno); }, 100,
                             "Versuch hinter dem Dateiende zu lesen", expectedAfter(0)},
                    LoadCase{"a_character_device_reads_as_zeros",
                             [] { fs::create_symlink("/dev/zero", "Vemro.dat"); },
                             {},
                             "",
                             expectedAfter(0)}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });
#endif

// Written byte by byte, not by the program's own encoder: a mistake made the same way in
// reader and writer cannot hide here.
TEST(TabellenLesen, FindsKnownBytesAtKnownPlaces)
{
    fixture::TemporaryWorkingDir dir;
    std::vector<unsigned char> bytes(7216, 0);
    const auto put = [&](std::size_t offset, std::initializer_list<unsigned char> value) {
        std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});               // 1.0: table 1, row 1, costs
    put(8 * 12, {0, 0, 0, 0, 0, 0, 0x04, 0x40});          // 2.5: table 1, row 2, value 2
    put(8 * 363, {0, 0, 0, 0, 0, 0, 0x08, 0x40});         // 3.0: table 2 begins after 33 × 11 values
    put(8 * 429 + 8 * 7, {0, 0, 0, 0, 0, 0, 0x10, 0xC0}); // −4.0: table 3 row 2, 7 values a row
    put(8 * 583, {0, 0, 0, 0, 0, 0x40, 0x8F, 0x40});      // 1000.0: table 4 after 22 × 7 values
    put(7208, {0x01, 0, 0, 0, 0, 0, 0, 0x80});            // −tiny: the last value, table 4 row 29
    fixture::writeFile("Vemro.dat", bytes);
    Tabelle = {};
    TabellenLesen();
    EXPECT_EQ(Tabelle[0][0][0], 1.0);
    EXPECT_EQ(Tabelle[0][1][1], 2.5);
    EXPECT_EQ(Tabelle[1][0][0], 3.0);
    EXPECT_EQ(Tabelle[2][1][0], -4.0);
    EXPECT_EQ(Tabelle[2][0][7], 0.0); // table 3 has no eighth value
    EXPECT_EQ(Tabelle[3][0][0], 1000.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Tabelle[3][28][10]), 0x8000000000000001u);
}

TEST(TabellenLesen, ReadsTheBareNameInTheWorkingDirectoryOnly)
{
    fixture::TemporaryWorkingDir dir;
    fs::create_directory("sub");
    fixture::writeFile("sub/Vemro.dat", numberedBytes(7216));
    Tabelle = {};
    EXPECT_THROW(TabellenLesen(), InOutError);
    fs::current_path("sub");
    EXPECT_NO_THROW(TabellenLesen());
    EXPECT_EQ(Tabelle[3][28][10], 901.25);
}

TEST(TabellenLesen, TableThreeKeepsValuesEightToElevenAtZero)
{
    fixture::TemporaryWorkingDir dir;
    fixture::writeFile("Vemro.dat", numberedBytes(7216));
    Tabelle = {};
    TabellenLesen();
    for (int r = 0; r < 22; ++r) {
        EXPECT_NE(Tabelle[2][r][6], 0);
        for (int v = 7; v < kMaxValues; ++v)
            EXPECT_EQ(Tabelle[2][r][v], 0) << "row " << r + 1 << " value " << v + 1;
    }
}

TEST(InOutError, MapsTheSystemsFailuresToTheProgramsCodes)
{
    const struct {
        int err;
        int code;
        const char* text;
    } cases[] = {
        {ENOENT, 2, "Datei nicht gefunden"},
        {ENOTDIR, 3, "Ungültiger Dateiname"},
        {ENAMETOOLONG, 3, "Ungültiger Dateiname"},
        {ELOOP, 3, "Ungültiger Dateiname"},
        {EMFILE, 4, "Zu viele geöffnete Dateien"},
        {ENFILE, 4, "Zu viele geöffnete Dateien"},
        {EACCES, 5, "Dateizugriff verweigert"},
        {EPERM, 5, "Dateizugriff verweigert"},
        {EIO, -EIO, "E/A-Fehler 5"}, // EIO is 5, access refused's code
        {EINTR, -EINTR, "E/A-Fehler 4"},
        {EISDIR, EISDIR, "E/A-Fehler 21"},
    };
    for (const auto& c : cases) {
        const InOutError e = InOutError::fromSystemError(c.err);
        EXPECT_EQ(e.code(), c.code) << c.text;
        EXPECT_STREQ(e.what(), c.text);
    }
    // Windows: file not found 2, path not found 3, too many open files 4, access denied 5;
    // its error 100 is no end of the file.
    const struct {
        unsigned long err;
        int code;
        const char* text;
    } windows[] = {
        {2, 2, "Datei nicht gefunden"},    {3, 3, "Ungültiger Dateiname"}, {4, 4, "Zu viele geöffnete Dateien"},
        {5, 5, "Dateizugriff verweigert"}, {32, 32, "E/A-Fehler 32"},      {100, -100, "E/A-Fehler 100"}};
    for (const auto& c : windows) {
        const InOutError e = InOutError::fromWindowsError(c.err);
        EXPECT_EQ(e.code(), c.code) << c.text;
        EXPECT_STREQ(e.what(), c.text);
    }
}

// Refused access and too many open files have one name, in the window's message and in
// the data tool's reasons.
TEST(InOutError, NamesAnErrorAsTheDataToolDoes)
{
#ifdef _WIN32
    // Windows' own numbers: too many open files 4, access denied 5.
    for (const unsigned long err : {4UL, 5UL})
        EXPECT_EQ(systemErrorText(err), InOutError::fromWindowsError(err).what()) << err;
#else
    for (const int err : {EACCES, EPERM, EMFILE, ENFILE})
        EXPECT_EQ(systemErrorText(static_cast<unsigned long>(err)), InOutError::fromSystemError(err).what()) << err;
#endif
}

} // namespace

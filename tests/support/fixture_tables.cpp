// SPDX-License-Identifier: MIT
#include "tests/support/fixture_tables.h"
#include "fees/data_file_layout.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fixture {

using namespace vemro;

// Builds the table stores and scratch files that tests work on. Stores are filled in memory,
// either with numbered values or from a CSV of published rows. The file helpers go through binary
// streams, so bytes pass unchanged. The directory class switches the process's working directory,
// which makes relative paths in a test land in its own folder, and its destructor switches back
// before deleting.
TableStore numberedStore()
{
    TableStore store{};
    int n = 0;
    forEachValueInFileOrder(store, [&n](double& value) { value = n++ + 0.25; });
    return store;
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, because writing to a failed stream leaves it failed.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writeText(const std::filesystem::path& path, const std::string& text)
{
    writeFile(path, {text.begin(), text.end()});
}

std::string readText(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TableStore publishedBuildingsStore()
{
    TableStore store{};
    FeeTable& table = store[3];
    std::ifstream in(std::filesystem::path(VEMRO_TEST_DATA) / "paragraph16-published-rows.csv");
    std::string line;
    std::getline(in, line); // header
    int row = 0;
    while (std::getline(in, line) && !line.empty()) {
        std::istringstream fields(line);
        std::string field;
        // from_chars ignores the locale, so the point is the decimal sign everywhere; a field it
        // cannot parse leaves the cell at 0.
        for (int c = 0; std::getline(fields, field, ','); ++c)
            std::from_chars(field.data(), field.data() + field.size(), table[row][c]);
        ++row;
    }
    // A missing CSV is caught here as well, with row still 0, before the loop below reads row - 1.
    if (row != 16)
        throw std::runtime_error("the published fixture must hold 16 rows");
    // Rising rows of our own: each half as much again as the row before.
    for (; row < 29; ++row)
        for (int c = 0; c < 11; ++c)
            table[row][c] = table[row - 1][c] * 1.5;
    return store;
}

TemporaryWorkingDir::TemporaryWorkingDir() : previous_(std::filesystem::current_path())
{
    // A new folder of a random name; create_directory fails on one that exists.
    std::random_device random;
    // Only a name already taken leads to another try, 101 in all; other errors throw from
    // create_directory at once.
    for (int attempt = 0;; ++attempt) {
        dir_ = std::filesystem::temp_directory_path() / ("vemro-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(dir_))
            break;
        if (attempt == 100)
            throw std::runtime_error("cannot create a temporary folder");
    }
    std::filesystem::current_path(dir_);
}

TemporaryWorkingDir::~TemporaryWorkingDir()
{
    // Leave the folder first: Windows does not remove a process's current directory.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // A test's write-protected file or folder goes too: Windows removes no read-only file.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    // Each folder gets its permissions before increment descends into it, so a locked subfolder
    // can still be entered.
    for (auto it = std::filesystem::recursive_directory_iterator(dir_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        if (!it->is_symlink(ignored)) // a link's target may lie outside
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
}

} // namespace fixture

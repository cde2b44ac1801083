// SPDX-License-Identifier: MIT
#pragma once

// Fixture tables and data files for the core tests.

#include "fees/tabelle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// Every used cell holds a value of its own: the n-th value of the data file (from 0) is
// n + 0.25, so a test can tell which value landed where.
vemro::TableStore numberedStore();

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// A text file's bytes as given and as they are, also on Windows (whose text mode would make
// each "\n" a CR LF).
void writeText(const std::filesystem::path& path, const std::string& text);
std::string readText(const std::filesystem::path& path);

// Table 4 (§ 16, buildings) holds the 16 published rows of the fee schedule, continued
// by 13 rising rows of our own up to the full 29; the other tables stay 0.
vemro::TableStore publishedBuildingsStore();

// Makes a fresh temporary folder the current working directory for the test's lifetime.
class TemporaryWorkingDir {
public:
    TemporaryWorkingDir();
    ~TemporaryWorkingDir();
    TemporaryWorkingDir(const TemporaryWorkingDir&) = delete;
    TemporaryWorkingDir& operator=(const TemporaryWorkingDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

} // namespace fixture

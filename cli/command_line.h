// SPDX-License-Identifier: MIT
#pragma once

// The tool's command-line arguments in UTF-8, whatever the system's code page.

#include <string>
#include <vector>

namespace vemro::cli {

// The arguments after the program's name. On Windows they are read as UTF-16 from the
// system (the narrow argv holds the ANSI code page's best fit: "Łódź" arrives as "Lódz").
std::vector<std::string> commandLineArguments(int argc, char** argv);

} // namespace vemro::cli

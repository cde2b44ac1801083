// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

namespace vemro::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    // With argc 0 there is no program name to skip; the range is empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace vemro::cli

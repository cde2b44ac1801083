// SPDX-License-Identifier: MIT
#include "tools/cli/command_line.h"

namespace vemro::tools {

// Copies argv from after the program's name; argc 0 gives an empty list.
std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace vemro::tools

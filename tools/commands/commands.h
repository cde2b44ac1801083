// SPDX-License-Identifier: MIT
#pragma once

// The data tool's commands, as one table: each one's name, its lines of the usage, and what
// it does with the arguments after its name.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vemro::tools {

// Exit statuses: 0 for done, these for the rest.
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUnusable = 2;

struct Command {
    std::string_view name;
    std::string_view usage;                           // its lines of the usage, each ending in a line break
    bool statementOptions;                            // the usage goes on with the statement's options
    int (*run)(const std::vector<std::string>& args); // the exit status
};

// In the order the usage lists them.
std::span<const Command> commands();

// The whole usage: the call of help and version, each command's lines, what goes where.
std::string usage();

} // namespace vemro::tools

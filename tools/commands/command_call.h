// SPDX-License-Identifier: MIT
#pragma once

// What every command does with its arguments: a call it does not understand, a count of
// arguments, and the output file that "-o" names wherever it stands among them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vemro::tools {

// A call that is not understood: what was not, then the usage (raised as io::Refusal).
[[noreturn]] void wrongCall(const std::string& problem);

// Exactly `count` arguments for `command`.
void expectArguments(const std::vector<std::string>& args, std::size_t count, std::string_view command);

// A command's arguments with "-o FILE" taken out.
struct OutputCall {
    std::vector<std::string> rest;
    std::string output;
};

// Takes "-o FILE" out of `args` (the last one counts); without it, or with "-o" as the last
// word, the call is wrong ("-o `placeholder` fehlt", "-o ohne Ausgabedatei").
OutputCall takeOutput(const std::vector<std::string>& args, std::string_view command, std::string_view placeholder);

} // namespace vemro::tools

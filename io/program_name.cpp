// SPDX-License-Identifier: MIT
#include "io/program_name.h"

#include <array>
#include <stdexcept>

namespace vemro::io {
namespace {

// A fixed buffer: a signal handler reads the temporary file's name made from it.
std::array<char, 17> gName = {'v', 'e', 'm', 'r', 'o'};
std::size_t gLength = 5;

} // namespace

void nameProgram(std::string_view name)
{
    if (name.empty() || name.size() >= gName.size())
        throw std::invalid_argument("program name of 1 to 16 characters");
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            throw std::invalid_argument("program name of small letters, digits and -");
    name.copy(gName.data(), name.size());
    gLength = name.size();
}

std::string_view programName()
{
    return {gName.data(), gLength};
}

} // namespace vemro::io

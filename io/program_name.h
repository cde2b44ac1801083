// SPDX-License-Identifier: MIT
#pragma once

// The name a program's own warnings and temporary files go by ("vemro-data: …",
// ".vemro-data-Ab3xYz"), set once at its start; "vemro" until then.

#include <string_view>

namespace vemro::io {

// At most 16 characters of letters, digits and "-" (a temporary file's name is short).
void nameProgram(std::string_view name);
std::string_view programName();

} // namespace vemro::io

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemro::io {

// Outside input as a message quotes it: in double quotes, at most `maxCharacters` followed by
// "…" when there is more, with control characters (which could steer a terminal) and bytes
// that are not UTF-8 written as \xNN, as are the quote and the backslash themselves.
std::string quotedInput(std::string_view text, std::size_t maxCharacters = 40);

// A file name as messages show it: as it is when it holds only printable characters
// (backslashes and quotes included), else quoted as above (whole), so that a name cannot
// steer the terminal either.
std::string shownFileName(std::string_view path);

} // namespace vemro::io

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace vemro::tools {

// A table row is under 200 characters; a longer line is not a table's.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

// Reads the next line of `in` into `line` without its line break (LF, CR LF or a CR
// alone); false at the end of the input. The first line (`lineNo` 1) comes without the UTF-8
// byte-order mark that spreadsheet programs and editors start their files with. A line
// longer than kMaxLineLength is refused as soon as it is, in bounded memory, with a
// io::Refusal that names the input `name` and the line `lineNo`.
bool readBoundedLine(std::istream& in, std::string& line, const std::string& name, std::uint64_t lineNo);

} // namespace vemro::tools

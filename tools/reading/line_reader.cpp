// SPDX-License-Identifier: MIT
#include "tools/reading/line_reader.h"
#include "io/refusal.h"

#include <string_view>

namespace vemro::tools {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

bool readBoundedLine(std::istream& in, std::string& line, const std::string& name, std::uint64_t lineNo)
{
    line.clear();
    // A byte-order mark before the first line is not the line's, nor counted in its limit.
    bool markPossible = lineNo == 1;
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        if (c == '\n')
            return true;
        if (c == '\r') { // a line end of Windows (CR LF) or of the old Mac OS (CR alone)
            if (buffer.sgetc() == '\n')
                buffer.sbumpc();
            return true;
        }
        if (line.size() == kMaxLineLength)
            throw io::Refusal(name + ":" + std::to_string(lineNo) + ": Zeile länger als " +
                              std::to_string(kMaxLineLength) + " Bytes");
        line.push_back(static_cast<char>(c));
        if (markPossible && line.size() == kByteOrderMark.size()) {
            markPossible = false;
            if (line == kByteOrderMark)
                line.clear();
        }
    }
    return !line.empty();
}

} // namespace vemro::tools

// SPDX-License-Identifier: MIT
#include "tools/reading/line_reader.h"
#include "tools/tool_error.h"

#include <string_view>

namespace vemro::tools {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

bool readBoundedLine(std::istream& in, std::string& line, const std::string& name, std::uint64_t lineNo)
{
    line.clear();
    // The mark is not the line's: it is taken out once the line is read, and its limit
    // counts the line's own bytes.
    const auto read = [&] {
        if (lineNo == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        return true;
    };
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        if (c == '\n')
            return read();
        if (c == '\r') { // a line end of Windows (CR LF) or of the old Mac OS (CR alone)
            if (buffer.sgetc() == '\n')
                buffer.sbumpc();
            return read();
        }
        const std::size_t mark = lineNo == 1 && line.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        if (line.size() == kMaxLineLength + mark)
            throw ToolError(name + ":" + std::to_string(lineNo) + ": Zeile länger als " +
                            std::to_string(kMaxLineLength) + " Bytes");
        line.push_back(static_cast<char>(c));
    }
    return !line.empty() && read();
}

} // namespace vemro::tools

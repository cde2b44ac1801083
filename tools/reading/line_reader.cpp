// SPDX-License-Identifier: MIT
#include "tools/reading/line_reader.h"
#include "tools/tool_error.h"

namespace vemro::tools {

bool readBoundedLine(std::istream& in, std::string& line, const std::string& name, std::uint64_t lineNo)
{
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        if (c == '\n')
            return true;
        if (c == '\r') { // a line end of Windows (CR LF) or of the old Mac OS (CR alone)
            if (buffer.sgetc() == '\n')
                buffer.sbumpc();
            return true;
        }
        // The limit counts bytes; a byte-order mark before the first line is not the line's.
        const std::size_t mark = lineNo == 1 && line.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        if (line.size() == kMaxLineLength + mark)
            throw ToolError(name + ":" + std::to_string(lineNo) + ": Zeile länger als " +
                            std::to_string(kMaxLineLength) + " Bytes");
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

} // namespace vemro::tools

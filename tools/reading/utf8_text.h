// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace vemro::tools {

// An input's text as the readers take it, UTF-8. A text in UTF-16 with its byte-order mark
// (what Notepad saves as "Unicode" and PowerShell 5's ">" writes) is decoded on the way,
// little- or big-endian as the mark says; any other text passes as it is. A text in UTF-32
// (little-endian, with its mark) is refused with a io::Refusal that says what it is: `name`
// is the input as messages name it.
class Utf8Text {
public:
    Utf8Text(std::istream& in, const std::string& name);
    ~Utf8Text();
    Utf8Text(const Utf8Text&) = delete;
    Utf8Text& operator=(const Utf8Text&) = delete;

    std::istream& stream() { return stream_; }

private:
    class Utf16Decoder;
    std::unique_ptr<Utf16Decoder> decoder_;
    std::istream stream_;
};

} // namespace vemro::tools

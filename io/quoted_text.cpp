// SPDX-License-Identifier: MIT
#include "io/quoted_text.h"
#include "platform/utf8.h"

namespace vemro::io {
namespace {

// C0 controls, DEL and the C1 controls U+0080 … U+009F.
bool isControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

} // namespace

std::string quotedInput(std::string_view text, std::size_t maxCharacters)
{
    std::string out = "\"";
    for (std::size_t count = 0; !text.empty(); ++count) {
        if (count == maxCharacters) {
            out += "\"…";
            return out;
        }
        const std::size_t length = firstUtf8Character(text).length;
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || isControl(character) || character == "\\" || character == "\"")
            appendEscaped(out, character);
        else
            out += character;
        text.remove_prefix(character.size());
    }
    return out + "\"";
}

std::string shownFileName(std::string_view path)
{
    // Backslashes and quotes alone (Windows writes its folders with the one, names may hold
    // the other) steer nothing: such a name is shown as the user wrote it.
    for (std::string_view rest = path; !rest.empty();) {
        const std::size_t length = firstUtf8Character(rest).length;
        if (length == 0 || isControl(rest.substr(0, length)))
            return quotedInput(path, path.size());
        rest.remove_prefix(length);
    }
    return std::string(path);
}

} // namespace vemro::io

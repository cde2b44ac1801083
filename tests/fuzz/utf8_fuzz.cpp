// SPDX-License-Identifier: MIT
// libFuzzer target for the UTF-8 decoder, against a plain reading of the standard: a lead
// byte's high bits give the length, continuation bytes are 10xxxxxx, and the value must be
// the shortest form of a code point that is neither a surrogate nor beyond U+10FFFF. What
// decodes encodes back to the same bytes.

#include "platform/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

vemro::Utf8Character plainReading(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])); };
    const std::uint32_t lead = b(0);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || s.size() < length)
        return {};
    std::uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return {};
        value = value << 6 | (b(i) & 0x3F);
    }
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kShortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {static_cast<char32_t>(value), length};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const vemro::Utf8Character got = vemro::firstUtf8Character(text);
        const vemro::Utf8Character expected = plainReading(text);
        if (got.length != expected.length || (got.length != 0 && got.codePoint != expected.codePoint))
            std::abort();
        if (got.length != 0) {
            std::string encoded;
            vemro::appendUtf8(encoded, got.codePoint);
            if (encoded != text.substr(0, got.length))
                std::abort();
        }
        text.remove_prefix(got.length == 0 ? 1 : got.length);
    }
    return 0;
}

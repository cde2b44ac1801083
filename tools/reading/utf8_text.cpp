// SPDX-License-Identifier: MIT
#include "tools/reading/utf8_text.h"
#include "io/refusal.h"
#include "platform/utf8.h"

#include <optional>
#include <string>

namespace vemro::tools {

// Reads UTF-16 code units from the source and hands out their UTF-8. A lone surrogate and
// an odd last byte become U+FFFD, as everywhere in the program where text is not well formed.
class Utf8Text::Utf16Decoder : public std::streambuf {
public:
    Utf16Decoder(std::streambuf& source, bool bigEndian, const std::string& name)
        : source_(source), bigEndian_(bigEndian), name_(name)
    {
    }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        decoded_.clear();
        while (decoded_.size() < kChunk) {
            const std::optional<char16_t> unit = nextUnit();
            if (!unit)
                break;
            if (atStart_ && *unit == 0 && !bigEndian_) // FF FE 00 00 is UTF-32's mark
                throw io::Refusal(name_ + ": ist in UTF-32 gespeichert; lesbar sind UTF-8 und UTF-16");
            atStart_ = false;
            appendUtf8(decoded_, codePointFrom(*unit));
        }
        if (decoded_.empty())
            return traits_type::eof();
        setg(decoded_.data(), decoded_.data(), decoded_.data() + decoded_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr std::size_t kChunk = 16 * 1024;
    static constexpr char16_t kReplacement = 0xFFFD;

    std::optional<char16_t> nextUnit()
    {
        if (pending_) {
            const char16_t unit = *pending_;
            pending_.reset();
            return unit;
        }
        const int first = source_.sbumpc();
        if (first == traits_type::eof())
            return std::nullopt;
        const int second = source_.sbumpc();
        if (second == traits_type::eof())
            return kReplacement;
        return static_cast<char16_t>(bigEndian_ ? first << 8 | second : second << 8 | first);
    }

    // A high surrogate takes the next unit with it when that is its low one; else the next
    // unit is the next character's.
    char32_t codePointFrom(char16_t unit)
    {
        const std::optional<char16_t> next = isHighSurrogate(unit) ? nextUnit() : std::nullopt;
        const Utf16Character c = utf16Character(unit, next);
        if (next && c.units == 1)
            pending_ = next;
        return c.codePoint;
    }

    std::streambuf& source_;
    bool bigEndian_;
    const std::string& name_;
    bool atStart_ = true;
    std::optional<char16_t> pending_;
    std::string decoded_;
};

Utf8Text::Utf8Text(std::istream& in, const std::string& name) : stream_(in.rdbuf())
{
    // FF FE is UTF-16's mark little-endian, FE FF big-endian; neither pair begins UTF-8.
    std::streambuf& source = *in.rdbuf();
    const int first = source.sgetc();
    if (first != 0xFF && first != 0xFE)
        return;
    source.sbumpc();
    if (source.sgetc() != (first ^ 0x01)) {
        source.sungetc();
        return;
    }
    source.sbumpc();
    decoder_ = std::make_unique<Utf16Decoder>(source, first == 0xFE, name);
    stream_.rdbuf(decoder_.get());
}

Utf8Text::~Utf8Text() = default;

} // namespace vemro::tools

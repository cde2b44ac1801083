// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace vemro::tools {

// A line of a copied page with every character that cannot belong to a row's numbers and
// separators made plain, so that no layout character hides a row:
// - blanks: tabs, "|", every Unicode space (the no-break, figure, en, em, thin, hair and
//   ideographic spaces…), the line and paragraph separators, every control (form feed,
//   vertical tab, NEL…), the format characters that steer direction (U+200E, U+200F,
//   U+202A…U+202E, U+2066…U+2069 and their kin), and each byte that is not UTF-8;
// - nothing: the invisible characters that web pages put inside words and numbers
//   (zero-width space, zero-width joiners, word joiner, byte-order mark, soft hyphen);
// - every other character stays itself.
std::string withPlainBlanks(std::string_view line);

// A line of a copied page as the import reads it: with plain blanks, without the currency
// ("€", "Euro", "EUR"; also where invisible characters stood inside the word), trimmed.
std::string pageLine(std::string_view line);

} // namespace vemro::tools

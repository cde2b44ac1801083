// SPDX-License-Identifier: MIT
#pragma once

// The rows of a copied table: which lines look like rows, and the ways a row's text, made
// plain (pageLine), splits into the table's values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemro::tools {

using RowValues = std::vector<std::int64_t>;

// A line that starts like a row: with a digit, and at least one digit per value.
bool startsLikeRow(const std::string& text, int values);

// A line that holds a row behind something else ("* 25.565 …", "a) 25.565 …"): from its
// first digit on, a row's characters only, with at least one digit per value.
bool rowBehindAPrefix(const std::string& text, int values);

// Where the first digit of `text` stands, or std::string::npos.
std::size_t firstDigit(const std::string& text);

// The first character of a row-like line that no row holds (digits, group and cell
// separators), or std::string::npos.
std::size_t foreignCharacter(const std::string& text);

// Every value of `row` above the same value of `before`.
bool risesFrom(const RowValues& row, const RowValues& before);

// Every split of `text` into `values` well-formed numbers (1 to 3 leading digits without a
// leading zero, then groups of three) that keep the row's own rules: each zone's maximum
// not below its minimum and equal to the next zone's minimum, the zones' minimums rising.
// More than 64 splits mean text that is no table row: the list then stops at 65.
std::vector<RowValues> rowSplits(const std::string& text, int values, int zones);

// Numbers written out whole, one per blank-separated word ("250000 540 621 …", a table typed
// without thousands points, or with tabs between the cells): exactly `values` such words are
// the row as it stands. Blank grouping never gives a word of four digits, and with one word
// per value there is no other split; whatever the values hold is check's to name, not a row
// that cannot be split.
std::optional<RowValues> plainRow(const std::string& text, int values);

} // namespace vemro::tools

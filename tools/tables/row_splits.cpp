// SPDX-License-Identifier: MIT
#include "tools/tables/row_splits.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace vemro::tools {
namespace {

// What a row's text holds: digits, the group separator and the blank between cells.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kRowCharacters = "0123456789. ";

// More candidate splits than this in one row mean text that is no table row.
constexpr std::size_t kMaxCandidates = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The rules a row's own values must keep, checked as soon as value `i` is known:
// each zone's maximum not below its minimum and equal to the next zone's minimum, the
// zones' minimums rising.
bool fitsTheRow(const RowValues& v, int zones)
{
    const std::size_t i = v.size() - 1;
    if (i == 0)
        return true;
    const int zone = static_cast<int>((i + 1) / 2); // value 2z − 1 is zone z's minimum
    if (zone > zones)
        return false;
    if (i % 2 == 0) // zone z's maximum
        return v[i] >= v[i - 1];
    // zone z's minimum (z ≥ 2): the previous zone's maximum, and above its minimum
    return zone == 1 || (v[i] == v[i - 1] && v[i] > v[i - 2]);
}

} // namespace

bool startsLikeRow(const std::string& text, int values)
{
    return !text.empty() && isDigit(text[0]) && std::count_if(text.begin(), text.end(), isDigit) >= values;
}

bool rowBehindAPrefix(const std::string& text, int values)
{
    const std::size_t digit = firstDigit(text);
    return digit != std::string::npos && digit > 0 &&
           text.find_first_not_of(kRowCharacters, digit) == std::string::npos &&
           std::count_if(text.begin() + static_cast<std::ptrdiff_t>(digit), text.end(), isDigit) >= values;
}

std::size_t firstDigit(const std::string& text)
{
    return text.find_first_of(kDigits);
}

std::size_t foreignCharacter(const std::string& text)
{
    return text.find_first_not_of(kRowCharacters);
}

bool risesFrom(const RowValues& row, const RowValues& before)
{
    for (std::size_t c = 0; c < row.size(); ++c)
        if (row[c] <= before[c])
            return false;
    return true;
}

std::optional<RowValues> plainRow(const std::string& text, int values)
{
    std::vector<std::string_view> words;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(std::string_view(text).substr(at, end - at));
        at = text.find_first_not_of(' ', end);
    }
    const auto wholeNumber = [](std::string_view w) {
        return w.size() <= 18 && w.front() != '0' && std::all_of(w.begin(), w.end(), isDigit);
    };
    if (std::ssize(words) != values || !std::all_of(words.begin(), words.end(), wholeNumber))
        return std::nullopt;
    RowValues row;
    for (const std::string_view w : words)
        row.push_back(std::stoll(std::string(w)));
    return row;
}

std::vector<RowValues> rowSplits(const std::string& text, int values, int zones)
{
    // The grouping: "." where the line has one, else blanks (then a run of two or more
    // blanks always ends a cell).
    const char group = text.find('.') != std::string::npos ? '.' : ' ';
    std::vector<RowValues> found;
    RowValues cells;
    std::function<void(std::size_t)> cellAt = [&](std::size_t pos) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (static_cast<int>(cells.size()) == values) {
            if (pos == text.size() && found.size() <= kMaxCandidates)
                found.push_back(cells);
            return;
        }
        if (pos >= text.size() || !isDigit(text[pos]) || text[pos] == '0')
            return;
        // 1 to 3 leading digits, then groups of three behind the group separator.
        for (std::size_t lead = 1; lead <= 3 && pos + lead <= text.size() && isDigit(text[pos + lead - 1]); ++lead) {
            std::int64_t value = std::stoll(text.substr(pos, lead));
            std::size_t end = pos + lead;
            for (;;) {
                // The cell may end here: at the end, at a cell separator, or where the next
                // cell's digits follow at once.
                const bool atEnd = end == text.size();
                const bool atBlank = !atEnd && text[end] == ' ';
                const bool atDigit = !atEnd && isDigit(text[end]);
                if (atEnd || atBlank || atDigit) {
                    cells.push_back(value);
                    if (fitsTheRow(cells, zones))
                        cellAt(end);
                    cells.pop_back();
                }
                // Or go on with a group of three.
                const bool single =
                    end + 1 < text.size() && text[end] == group && (group != ' ' || text[end + 1] != ' ');
                if (!single || end + 4 > text.size() ||
                    !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(end + 1),
                                 text.begin() + static_cast<std::ptrdiff_t>(end + 4), isDigit))
                    break;
                if (value > (INT64_MAX - 999) / 1000)
                    break;
                value = value * 1000 + std::stoll(text.substr(end + 1, 3));
                end += 4;
            }
        }
    };
    cellAt(0);
    return found;
}

} // namespace vemro::tools

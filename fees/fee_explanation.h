// SPDX-License-Identifier: MIT
#pragma once

// What the main window would show for its inputs, step by step, in German: the two table
// rows that bracket the costs, both interpolations written out as a + b × c / d, the rate
// step and the fee. It only writes out what the window's own recalculation (recalculation.h)
// returned, so it cannot disagree with the window.

#include "fees/number_text.h"
#include "fees/recalculation.h"

#include <array>
#include <string>
#include <string_view>

namespace vemro {

// A table as the path names it, and its words for the rates.
struct ExplainedTable {
    std::string name;        // "§ 16 - Gebäude"
    std::string_view source; // the data file's words for it, "Tabelle 4" (or none)
    TableRows rows;
    int zones = 0;
    std::array<std::string_view, 5> rateNames; // by rate index, the zone's lower fee first
    std::string_view rateSpan;                 // "vom Mindest- zum Vollsatz"
    std::string_view outsideNote{};            // what holds for costs outside the table, where the edition says
};

// The data tool's path names the data file's table and rows ("§ 16 - Gebäude (Tabelle 4)",
// "Zeile 11: …"); a client's statement needs neither.
enum class PathWords { DataTool, Client };

// The data file's section at list index `section` as the path names it, on the store Tabelle.
ExplainedTable sectionTable(int section);

// The path for a recalculation run for the zone `zoneIndex` asked for (from 0; a table of
// fewer zones keeps it within them, which is said) and the rate `rateIndex`, on the table of
// the store Tabelle it ran on; the window's message where it found no fee.
std::string explainRecalculation(const Recalculation& r, int zoneIndex, int rateIndex, const Separators& separators);

// The same for a recalculation that ran on `table` (recalculateOn) at the rate position `rate`.
std::string explainOn(const Recalculation& r, const ExplainedTable& table, int zoneIndex, const RatePosition& rate,
                      const Separators& separators, PathWords words = PathWords::DataTool);

// Why a recalculation found no fee: the window's message, and for costs outside the table
// its range and `outsideNote`, what the edition says of them (may be empty); one line each.
std::string noFeeText(const Recalculation& r, std::string_view outsideNote, const Separators& separators);

// The rate as the path names it: the table's word for a quarter step, "Satz 30 %" for a position.
std::string rateName(const ExplainedTable& table, const RatePosition& rate, const Separators& separators);

} // namespace vemro

// SPDX-License-Identifier: MIT
#pragma once

#include "fees/fee_statement.h"
#include "fees/number_text.h"
#include "fees/recalculation.h"

#include <optional>

#include <string>
#include <string_view>

namespace vemro::tools {

// What the main window would show for these inputs, step by step, in German: the two
// table rows that bracket the costs, both interpolations written out as
// a + b × c / d, the rate step and the fee. It runs the window's own recalculation
// (recalculation.h) on the program's store Tabelle and only writes out what it returns, so
// it cannot disagree with the window. `section` is the list index, `zoneIndex` and
// `rateIndex` are the radio items (from 0).
struct Explanation {
    bool feeFound = false; // false: the text holds the window's message instead
    std::string text;
};
// With `terms`, a fee is followed by the statement for them (statementSection); raises
// StatementError where they cannot be.
Explanation explainFee(int section, int zoneIndex, int rateIndex, std::string_view costsText,
                       const Separators& separators, const std::optional<StatementTerms>& terms = {});

// What explainFee writes for a recalculation already run for the zone `zoneIndex` asked for
// and the rate `rateIndex`, without a statement.
Explanation explainRecalculation(const Recalculation& r, int zoneIndex, int rateIndex, const Separators& separators);

// The statement's part of an explanation: a heading, then the statement's lines (statement_text.h).
std::string statementSection(const std::string& statementLines);

} // namespace vemro::tools

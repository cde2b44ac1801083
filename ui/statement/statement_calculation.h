// SPDX-License-Identifier: MIT
#pragma once

// One recalculation of the fee statement, for the window and for --pdf alike: the full fee
// as the main window finds it, the calculation path as `vemro-data explain` writes it, and
// the statement for the terms, which are read from explain's own options, so that both take
// and refuse the same.

#include "fees/fee_statement.h"
#include "fees/number_text.h"
#include "fees/recalculation.h"

#include <optional>
#include <string>
#include <vector>

namespace vemro::ui::statement {

struct StatementRequest {
    int section = 1; // the list index
    int zoneIndex = 0;
    int rateIndex = 0;
    std::string costsText;
    std::vector<std::string> options; // explain's statement options ("--leistungen", "1-9", …)
};

struct StatementCalculation {
    Recalculation recalculation;
    StatementTerms terms;
    std::string path;                      // the calculation path, or the window's message
    std::optional<FeeStatement> statement; // present where there is a fee
    std::string statementLines;            // its lines, as explain prints them
    std::string text;                      // the path and the statement, as explain prints them
};

// The terms the request's options give (none: every phase with a share, as explain takes
// them). Raises tools::ToolError for options it cannot read and StatementError for terms that
// cannot be for the request's section.
StatementTerms statementTerms(const StatementRequest& request, const Separators& separators);

// Runs the calculation on the store Tabelle for `terms`, as statementTerms gave them for the
// request's section (read once where they change; the request's options are not read again).
// A table of fewer zones keeps the zone within them: `keepZone` is told the zone used.
StatementCalculation calculateStatement(const StatementRequest& request, const StatementTerms& terms,
                                        const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone = {});

} // namespace vemro::ui::statement

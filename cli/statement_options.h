// SPDX-License-Identifier: MIT
#pragma once

// explain's options for the statement an architect sends, in the tool's German words:
//   --leistungen LISTE          the phases commissioned: "1-9", "1,2,3", "1-5,8"
//   --raumbildende-ausbauten    the interiors' shares of the § 16 table
//   --anteil N=PROZENT          phase N's agreed share (repeatable)
//   --umbau PROZENT             the surcharge for work on existing buildings
//   --nebenkosten PROZENT%      expenses as a share of the fee with surcharge,
//   --nebenkosten BETRAG          or as an amount
//   --ust PROZENT               VAT
//   --kostenanschlag BETRAG     the 2002 edition's later cost figures, for phases 5–7
//   --kostenfeststellung BETRAG   and 8–9 (the costs given first are the Kostenberechnung)
// Numbers with the locale's decimal separator and at most two decimals.

#include "fees/fee_statement.h"
#include "fees/number_text.h"
#include "fees/statement_calculation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemro::cli {

// The options as a call's usage lists them, on two lines, each after `indent` and ending in a
// line break.
std::string statementOptionsUsage(std::string_view indent);

struct StatementOptions {
    std::optional<StatementTerms> terms; // none where no option is of the terms
    std::optional<std::string> tenderingCosts, completionCosts;

    // The request with the later cost figures given.
    StatementRequest request(StatementRequest request) const
    {
        request.tenderingCostsText = tenderingCosts;
        request.completionCostsText = completionCosts;
        return request;
    }
};

// What the options give. Raises io::Refusal naming an option or a value that is not
// understood, and a phase beyond the ninth by its number.
StatementOptions statementOptions(const std::vector<std::string>& args, const Separators& separators);

} // namespace vemro::cli

// SPDX-License-Identifier: MIT
#include "ui/statement/statement_calculation.h"

#include "tools/fee_explanation.h"
#include "tools/statement_options.h"

namespace vemro::ui::statement {

StatementCalculation calculateStatement(const StatementRequest& request, const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone)
{
    StatementCalculation c;
    // No options are the terms of every phase with a share, as explain's are.
    c.terms = tools::statementOptions(request.options, separators).value_or(StatementTerms{});
    commissionedPhases(request.section, c.terms);
    c.recalculation =
        recalculate(request.costsText, separators, request.section, request.zoneIndex, request.rateIndex, keepZone);
    // Explained for the zone asked for: a zone kept within the table is said there.
    c.path =
        tools::explainFee(request.section, request.zoneIndex, request.rateIndex, request.costsText, separators).text;
    if (c.recalculation.kind == OutcomeKind::Fee) {
        c.statement = feeStatement(c.recalculation.steps.fee, request.section, c.terms);
        c.text = tools::explainFee(request.section, request.zoneIndex, request.rateIndex, request.costsText, separators,
                                   c.terms)
                     .text;
    } else {
        c.text = c.path;
    }
    return c;
}

} // namespace vemro::ui::statement

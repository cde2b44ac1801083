// SPDX-License-Identifier: MIT
#include "fees/statement_calculation.h"

#include "fees/fee_explanation.h"
#include "fees/statement_text.h"

namespace vemro {

StatementCalculation calculateStatement(const StatementRequest& request, const std::optional<StatementTerms>& terms,
                                        const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone)
{
    StatementCalculation c;
    c.terms = terms;
    c.recalculation =
        recalculate(request.costsText, separators, request.section, request.zoneIndex, request.rateIndex, keepZone);
    // Explained for the zone asked for: a zone kept within the table is said there.
    c.path = explainRecalculation(c.recalculation, request.zoneIndex, request.rateIndex, separators);
    c.text = c.path;
    if (c.feeFound() && terms) {
        c.statement = feeStatement(c.recalculation.steps->fee, request.section, *terms);
        c.statementLines = statementText(*c.statement, *terms, separators);
        c.text += "\nHonorar nach Leistungen:\n" + c.statementLines;
    }
    return c;
}

} // namespace vemro

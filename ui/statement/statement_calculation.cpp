// SPDX-License-Identifier: MIT
#include "ui/statement/statement_calculation.h"

#include "fees/statement_text.h"
#include "tools/cli/statement_options.h"
#include "tools/tables/fee_explanation.h"

namespace vemro::ui::statement {

// Turns a request into terms, and the terms with the request into the fee, its path and the
// statement. The options are read in the first function alone; the second copies the finished
// terms into its result and starts the text from the path. The statement's lines follow only where
// a fee was found.
StatementTerms statementTerms(const StatementRequest& request, const Separators& separators)
{
    StatementTerms terms = tools::statementOptions(request.options, separators).value_or(StatementTerms{});
    // Refuses terms the section cannot have before a calculation starts with them.
    commissionedPhases(request.section, terms);
    return terms;
}

StatementCalculation calculateStatement(const StatementRequest& request, const StatementTerms& terms,
                                        const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone)
{
    StatementCalculation c;
    c.terms = terms;
    c.recalculation =
        recalculate(request.costsText, separators, request.section, request.zoneIndex, request.rateIndex, keepZone);
    // Explained for the zone asked for: a zone kept within the table is said there.
    c.path = tools::explainRecalculation(c.recalculation, request.zoneIndex, request.rateIndex, separators).text;
    c.text = c.path;
    // Without steps the statement stays empty and the text is the path alone.
    if (c.recalculation.steps) {
        c.statement = feeStatement(c.recalculation.steps->fee, request.section, c.terms);
        c.statementLines = statementText(*c.statement, c.terms, separators);
        c.text += tools::statementSection(c.statementLines);
    }
    return c;
}

} // namespace vemro::ui::statement

// SPDX-License-Identifier: MIT
#include "fees/statement_text.h"

namespace vemro {

std::vector<StatementTotal> statementTotals(const FeeStatement& s, const StatementTerms& terms,
                                            const Separators& separators)
{
    const auto percent = [&](std::int64_t hundredths) { return formatHundredths(hundredths, separators) + " %"; };
    std::vector<StatementTotal> totals{{"Summe der Leistungen", s.sum}};
    if (s.surcharge) {
        totals.push_back({"Umbauzuschlag " + percent(*terms.surcharge), *s.surcharge});
        totals.push_back({"Honorar mit Zuschlag", s.withSurcharge});
    }
    if (s.expenses)
        totals.push_back(
            {terms.expensesRate ? "Nebenkosten " + percent(*terms.expensesRate) : "Nebenkosten", *s.expenses});
    if (s.surcharge || s.expenses || s.vat)
        totals.push_back({"Netto", s.net});
    if (s.vat) {
        totals.push_back({"Umsatzsteuer " + percent(*terms.vat), *s.vat});
        totals.push_back({"Brutto", s.gross});
    }
    return totals;
}

std::string statementText(const FeeStatement& s, const StatementTerms& terms, const Separators& separators)
{
    const auto euro = [&](std::int64_t cents) { return formatCents(cents, separators) + " €"; };
    const auto percent = [&](std::int64_t hundredths) { return formatHundredths(hundredths, separators) + " %"; };
    std::string text;
    const auto line = [&](const std::string& words, std::int64_t cents) { text += words + ": " + euro(cents) + "\n"; };
    for (const StatementLine& l : s.lines)
        line("  " + std::to_string(l.phase.number) + " " + l.phase.name + " (" + percent(l.phase.share) +
                 (l.share != l.phase.share ? ", vereinbart " + percent(l.share) : "") + ")",
             l.cents);
    for (const StatementTotal& total : statementTotals(s, terms, separators))
        line(total.words, total.cents);
    return text;
}

} // namespace vemro

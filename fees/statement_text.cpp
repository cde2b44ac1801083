// SPDX-License-Identifier: MIT
#include "fees/statement_text.h"

namespace vemro {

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
    line("Summe der Leistungen", s.sum);
    if (s.surcharge) {
        line("Umbauzuschlag " + percent(*terms.surcharge), *s.surcharge);
        line("Honorar mit Zuschlag", s.withSurcharge);
    }
    if (s.expenses)
        line(terms.expensesRate ? "Nebenkosten " + percent(*terms.expensesRate) : "Nebenkosten", *s.expenses);
    if (s.surcharge || s.expenses || s.vat)
        line("Netto", s.net);
    if (s.vat) {
        line("Umsatzsteuer " + percent(*terms.vat), *s.vat);
        line("Brutto", s.gross);
    }
    return text;
}

} // namespace vemro

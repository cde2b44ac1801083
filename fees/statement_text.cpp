// SPDX-License-Identifier: MIT
#include "fees/statement_text.h"

namespace vemro {

std::vector<StatementTotal> statementTotals(const FeeStatement& s, const StatementTerms& terms,
                                            const Separators& separators)
{
    const auto percent = [&](Percentage share) { return percentText(share, separators); };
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

std::string roundingNote(const FeeStatement& s, const Separators& separators)
{
    std::int64_t shares = 0;
    for (const StatementLine& l : s.lines)
        shares += l.share.hundredths();
    if (shares != Percentage::whole().hundredths() || s.sum == s.fullFee)
        return {};
    const std::int64_t difference = s.sum.value() - s.fullFee.value();
    return "(die Beträge der Leistungsphasen sind einzeln auf den Cent gerundet: " +
           formatCents(Cents(difference < 0 ? -difference : difference), separators) + " € " +
           (difference > 0 ? "mehr" : "weniger") + " als das volle Honorar von " + formatCents(s.fullFee, separators) +
           " €)";
}

std::string statementText(const FeeStatement& s, const StatementTerms& terms, const Separators& separators)
{
    const auto percent = [&](Percentage share) { return percentText(share, separators); };
    // Appended in place: the statement's window writes this text on every keystroke.
    std::string text;
    const auto amount = [&](Cents cents) { text.append(": ").append(formatCents(cents, separators)).append(" €\n"); };
    for (const StatementLine& l : s.lines) {
        text.append("  ").append(std::to_string(l.phase.number)).append(" ").append(l.phase.name);
        text.append(" (").append(percent(l.phase.share));
        if (l.share != l.phase.share)
            text.append(", vereinbart ").append(percent(l.share));
        text += ')';
        amount(l.cents);
    }
    const std::vector<StatementTotal> totals = statementTotals(s, terms, separators);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        text.append(totals[i].words);
        amount(totals[i].cents);
        // The first is the sum of the phases, which the note explains.
        if (const std::string note = i == 0 ? roundingNote(s, separators) : std::string(); !note.empty())
            text.append("  ").append(note).append("\n");
    }
    return text;
}

} // namespace vemro

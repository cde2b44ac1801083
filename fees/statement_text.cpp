// SPDX-License-Identifier: MIT
#include "fees/statement_text.h"

#include <algorithm>

namespace vemro {

// Turns a computed fee statement into German lines, each some words and an amount. statementText
// puts them in order: the phases, the totals with the rounding note after the first, then the
// payments. The totals, the payments and the note can also be had on their own. The amounts are
// taken from the statement, apart from the payments' changed sign and the difference in the note.
// The terms must be those the statement was made for, because optional values and time items are
// matched between the two by presence and by index.
std::vector<StatementTotal> statementTotals(const FeeStatement& s, const StatementTerms& terms,
                                            const Separators& separators)
{
    const auto percent = [&](Percentage share) { return percentText(share, separators); };
    // The sum is always the first entry; statementText relies on that to place the rounding note.
    std::vector<StatementTotal> totals{{"Summe der Leistungen", s.sum}};
    if (s.surcharge) {
        totals.push_back({"Umbauzuschlag " + percent(*terms.surcharge), *s.surcharge});
        totals.push_back({"Honorar mit Zuschlag", s.withSurcharge});
    }
    for (const AgreedItem& item : terms.items)
        totals.push_back({item.text, item.amount});
    // timeAmounts runs parallel to terms.timeItems: entry i is the amount for the hours and hourly
    // rate of item i.
    for (std::size_t i = 0; i < terms.timeItems.size(); ++i) {
        const TimeItem& item = terms.timeItems[i];
        totals.push_back({item.text + " (" + formatHours(item.hours, separators) + " h × " +
                              euroText(item.hourlyRate, separators) + ")",
                          s.timeAmounts[i]});
    }
    if (!terms.items.empty() || !terms.timeItems.empty())
        totals.push_back({"Honorar", s.fee});
    // Itemised expenses take precedence over a rate or a lump sum, which are looked at only where
    // there are no items.
    if (!terms.expenseItems.empty()) {
        for (const AgreedItem& item : terms.expenseItems)
            totals.push_back({"Nebenkosten: " + item.text, item.amount});
        // A single item's line already states the expenses, so their total is added only from two
        // items on.
        if (terms.expenseItems.size() > 1)
            totals.push_back({"Nebenkosten", *s.expenses});
    } else if (s.expenses)
        totals.push_back(
            {terms.expensesRate ? "Nebenkosten " + percent(*terms.expensesRate) : "Nebenkosten", *s.expenses});
    // Netto is left out where it would merely repeat the sum: no surcharge, expenses, VAT or
    // payments, and a fee equal to the sum. With VAT alone the lines are Summe der Leistungen,
    // Netto, Umsatzsteuer, Brutto.
    if (s.surcharge || s.expenses || s.vat || s.fee != s.sum || !s.payments.empty())
        totals.push_back({"Netto", s.net});
    if (s.vat) {
        totals.push_back({"Umsatzsteuer " + percent(*terms.vat), *s.vat});
        totals.push_back({"Brutto", s.gross});
    }
    return totals;
}

std::vector<StatementTotal> paymentTotals(const FeeStatement& s, const Separators& separators)
{
    // Without VAT the words stay bare, since a net amount would say nothing the line's own amount
    // does not.
    const auto withVat = [&](std::string words, Cents net, const std::optional<Cents>& vat) {
        return vat ? words + " (netto " + euroText(net, separators) + ", Umsatzsteuer " + euroText(*vat, separators) +
                         ")"
                   : words;
    };
    std::vector<StatementTotal> totals;
    // Subtracting from an empty Cents turns the sign, so a payment of 500,00 € is listed as a
    // deduction of that amount.
    for (const PaymentLine& p : s.payments)
        totals.push_back(
            {withVat("abzüglich Abschlagszahlung vom " + p.payment.date, p.net, p.vat), Cents() - p.payment.amount});
    if (!s.payments.empty())
        totals.push_back({withVat("Zahlbetrag", s.dueNet, s.dueVat), s.due});
    return totals;
}

std::string roundingNote(const FeeStatement& s, const Separators& separators)
{
    // Added up as whole hundredths, so the comparison with the full share is exact and no
    // floating-point error can hide or cause a note.
    std::int64_t shares = 0;
    for (const StatementLine& l : s.lines)
        shares += l.share.hundredths();
    // Only where one fee is shared out, and in full.
    const bool performedInFull = std::all_of(s.lines.begin(), s.lines.end(), [](const StatementLine& l) {
        // A phase without a performed share counts as performed in full.
        return !l.performed || *l.performed == Percentage::whole();
    });
    if (shares != Percentage::whole().hundredths() || s.sum == s.fullFee || s.tenderingFee || !performedInFull)
        return {};
    // In cents: a sum of 10.000,01 € against a full fee of 10.000,00 € gives 1, written as "0,01 €
    // mehr". The word carries the direction, so the amount is written without a sign.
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
    // Ends every line of the text, so the words before it must be complete when it is called.
    const auto amount = [&](Cents cents) { text.append(": ").append(formatCents(cents, separators)).append(" €\n"); };
    for (const StatementLine& l : s.lines) {
        text.append("  ").append(std::to_string(l.phase.number)).append(" ").append(l.phase.name);
        text.append(" (").append(percent(l.phase.share));
        // The agreed share is named only where it departs from the phase's own.
        if (l.share != l.phase.share)
            text.append(", vereinbart ").append(percent(l.share));
        if (s.tenderingFee) // three fees: which this phase is of
            text.append(" von ").append(euroText(feeOfPhase(s, l.phase.number), separators));
        // Two amounts meet in this line: l.cents is what the performed share is taken of, and
        // l.earned, at the end of the line, is what counts. Half of 1.000,00 € reads "davon
        // erbracht 50 % von 1.000,00 €): 500,00 €".
        if (l.performed)
            text.append(", davon erbracht ")
                .append(percent(*l.performed))
                .append(" von ")
                .append(euroText(l.cents, separators));
        text += ')';
        amount(l.earned);
    }
    const std::vector<StatementTotal> totals = statementTotals(s, terms, separators);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        text.append(totals[i].words);
        amount(totals[i].cents);
        // The first is the sum of the phases, which the note explains.
        if (const std::string note = i == 0 ? roundingNote(s, separators) : std::string(); !note.empty())
            text.append("  ").append(note).append("\n");
    }
    // Adds nothing where there are no payments, so the text then ends with the totals.
    for (const StatementTotal& total : paymentTotals(s, separators)) {
        text.append(total.words);
        amount(total.cents);
    }
    return text;
}

} // namespace vemro

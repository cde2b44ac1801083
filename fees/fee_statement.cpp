// SPDX-License-Identifier: MIT
#include "fees/fee_statement.h"
#include "fees/money.h"
#include "fees/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vemro {
namespace {

// Turns full fees in euro and the agreed terms into a statement in whole cents. Both feeStatement
// overloads run commissionedPhases first, which checks the terms and picks the phases, and then
// statementFor, which does the arithmetic without checking rates or signs again. The amounts build
// on each other in one pass, from phase lines through surcharge, items, expenses and VAT to
// payments, so each step works on cents already rounded. Terms that cannot be and amounts that are
// too large leave as StatementError with a German text.
std::string phaseName(int number)
{
    return "Leistungsphase " + std::to_string(number);
}

constexpr const char* kWithinWhole = " muss zwischen 0 und 100 % liegen";

void requireRate(const std::optional<Percentage>& rate, const char* what)
{
    // An absent rate passes, since leaving one out is a valid choice; only a given rate is tested.
    if (rate && !rate->withinWhole())
        throw StatementError(what + std::string(kWithinWhole));
}

Cents centsOf(double fee)
{
    try {
        // Translates the range failure of the conversion, so that callers of feeStatement meet it
        // as a StatementError like a bad term.
        return amountInCents(fee);
    } catch (const std::out_of_range&) {
        throw StatementError("Das Honorar ist für eine Aufstellung zu groß");
    }
}

} // namespace

Cents feeOfPhase(const FeeStatement& s, int number)
{
    // Tested from the highest phases down, so a missing fee falls through to the one before: phase
    // 8 without a completion fee takes the tendering fee, and without that the full fee.
    if (number >= 8 && s.completionFee)
        return *s.completionFee;
    if (number >= 5 && s.tenderingFee)
        return *s.tenderingFee;
    return s.fullFee;
}

namespace {

// The statement of the phases `commissioned`, their terms checked.
FeeStatement statementFor(const FullFees& fees, const std::vector<WorkPhase>& commissioned, const StatementTerms& terms)
{
    FeeStatement s;
    s.lines.reserve(commissioned.size());
    s.fullFee = centsOf(fees.planning);
    if (fees.tendering)
        s.tenderingFee = centsOf(*fees.tendering);
    if (fees.completion)
        s.completionFee = centsOf(*fees.completion);
    // feeOfPhase would give phases 5 to 7 this amount anyway; filling the field makes a statement
    // that has a completion fee carry all three fees.
    if (s.completionFee && !s.tenderingFee) // the Kostenfeststellung's fee follows the one before
        s.tenderingFee = s.fullFee;
    try {
        for (const WorkPhase& phase : commissioned) {
            const auto agreed = terms.agreedShares.find(phase.number);
            // An agreed share replaces the table's share, it does not scale it.
            const Percentage share = agreed == terms.agreedShares.end() ? phase.share : agreed->second;
            StatementLine line{phase, share, feeOfPhase(s, phase.number) * share};
            // Outside an invoice the whole line counts as earned, so the sum below can add up
            // `earned` in both cases.
            line.earned = line.cents;
            if (terms.invoice) {
                const auto performed = terms.performed.find(phase.number);
                line.performed = performed == terms.performed.end() ? Percentage(0) : performed->second;
                // With a fee of 10,000.00, a share of 27 % and half performed, the line has
                // 2,700.00 in cents and 1,350.00 earned. A phase with nothing performed keeps its
                // line but adds nothing.
                line.earned = line.cents * *line.performed;
            }
            s.sum += line.earned;
            s.lines.push_back(line);
        }
        if (terms.surcharge)
            s.surcharge = s.sum * *terms.surcharge;
        // The surcharge stays empty when none is agreed, which keeps it distinct from one that
        // comes to zero.
        s.withSurcharge = s.sum + s.surcharge.value_or(Cents());
        s.fee = s.withSurcharge;
        for (const AgreedItem& item : terms.items)
            s.fee += item.amount;
        for (const TimeItem& item : terms.timeItems) {
            // One amount per time item in the same order, so both lists can be read by the same
            // index.
            s.timeAmounts.push_back(item.hourlyRate * item.hours);
            s.fee += s.timeAmounts.back();
        }
        // Needs the finished fee, because the rate applies to surcharge, items and time as well.
        // commissionedPhases has refused more than one kind of expenses, so the order of these
        // branches decides nothing.
        if (terms.expensesRate)
            s.expenses = s.fee * *terms.expensesRate;
        else if (terms.expenses)
            s.expenses = *terms.expenses;
        else if (!terms.expenseItems.empty()) {
            s.expenses = Cents();
            for (const AgreedItem& item : terms.expenseItems)
                *s.expenses += item.amount;
        }
        s.net = s.fee + s.expenses.value_or(Cents());
        if (terms.vat)
            s.vat = s.net * *terms.vat;
        s.gross = s.net + s.vat.value_or(Cents());
        s.due = s.gross;
        s.dueNet = s.net;
        s.dueVat = s.vat;
        for (const Payment& payment : terms.payments) {
            PaymentLine line{payment, payment.amount, std::nullopt};
            if (terms.vat) {
                // At 19 % VAT a payment of 119.00 contains 19.00 VAT. The net is what remains,
                // 100.00, so both parts always add up to the payment and due stays equal to dueNet
                // plus dueVat.
                line.vat = containedShare(payment.amount, *terms.vat);
                line.net -= *line.vat;
                *s.dueVat -= *line.vat;
            }
            s.due -= payment.amount;
            s.dueNet -= line.net;
            s.payments.push_back(line);
        }
    } catch (const MoneyOverflow&) { // amounts given can be any
        throw StatementError("Die Beträge sind für eine Aufstellung zu groß");
    }
    return s;
}

void requireAmount(Cents amount, const std::string& what)
{
    // Zero is accepted.
    if (amount.value() < 0)
        throw StatementError(what + " darf nicht negativ sein");
}

} // namespace

std::vector<WorkPhase> commissionedPhases(int section, const StatementTerms& terms)
{
    if (terms.interiors && section != 0)
        throw StatementError("raumbildende Ausbauten gibt es nur in der Tabelle zu § 16");
    // The overload for a table does all the remaining checks and returns copies of the phases.
    return commissionedPhases(workPhases(section, terms.interiors), terms);
}

std::vector<WorkPhase> commissionedPhases(std::span<const WorkPhase> phases, const StatementTerms& terms)
{
    std::vector<WorkPhase> commissioned;
    if (terms.phases.empty()) {
        commissioned.reserve(phases.size());
        for (const WorkPhase& p : phases)
            if (p.share != Percentage(0))
                commissioned.push_back(p);
    } else {
        // Sorting a copy puts duplicates side by side and the result in ascending order: 5, 3, 5
        // becomes 3, 5, 5, and phase 5 is reported as named twice.
        std::vector<int> numbers = terms.phases;
        std::sort(numbers.begin(), numbers.end());
        if (const auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end())
            throw StatementError(phaseName(*twice) + " ist doppelt genannt");
        for (const int number : numbers) {
            const auto at =
                std::find_if(phases.begin(), phases.end(), [number](const WorkPhase& p) { return p.number == number; });
            if (at == phases.end())
                throw StatementError(phaseName(number) + " gibt es in dieser Tabelle nicht (1 bis " +
                                     std::to_string(phases.size()) + ")");
            // Naming a phase without a share is an error, whereas an empty list of phases silently
            // skips it.
            if (at->share == Percentage(0))
                throw StatementError(phaseName(number) + " hat in dieser Tabelle keinen Anteil");
            commissioned.push_back(*at);
        }
    }
    for (const auto& agreed : terms.agreedShares) {
        const int number = agreed.first; // a name of its own: clang 14 captures no structured binding
        const Percentage share = agreed.second;
        // Compared with the phases commissioned, not with the table, so an agreed share cannot
        // bring in a phase that was left out or has no share of its own.
        if (std::none_of(commissioned.begin(), commissioned.end(),
                         [number](const WorkPhase& p) { return p.number == number; }))
            throw StatementError("Anteil für " + phaseName(number) + ", die nicht beauftragt ist");
        if (!share.withinWhole())
            throw StatementError("Der Anteil der " + phaseName(number) + kWithinWhole);
    }
    requireRate(terms.surcharge, "Der Umbauzuschlag");
    requireRate(terms.expensesRate, "Der Satz der Nebenkosten");
    requireRate(terms.vat, "Die Umsatzsteuer");
    // Counts which kinds are given, not their values: a rate of 0 % together with an amount is
    // refused too.
    if ((terms.expensesRate ? 1 : 0) + (terms.expenses ? 1 : 0) + (terms.expenseItems.empty() ? 0 : 1) > 1)
        throw StatementError("Nebenkosten als Prozentsatz, als Betrag oder einzeln, nur eines davon");
    if (terms.expenses && terms.expenses->value() < 0)
        throw StatementError("Die Nebenkosten dürfen nicht negativ sein");
    for (const auto& performed : terms.performed) {
        const int number = performed.first;
        if (!terms.invoice)
            throw StatementError("Erbrachte Anteile gibt es nur in einer Rechnung");
        if (std::none_of(commissioned.begin(), commissioned.end(),
                         [number](const WorkPhase& p) { return p.number == number; }))
            throw StatementError("Erbrachter Anteil für " + phaseName(number) + ", die nicht beauftragt ist");
        if (!performed.second.withinWhole())
            throw StatementError("Der erbrachte Anteil der " + phaseName(number) + kWithinWhole);
    }
    if (!terms.invoice && !terms.payments.empty())
        throw StatementError("Abschlagszahlungen gibt es nur in einer Rechnung");
    for (const AgreedItem& item : terms.items)
        requireAmount(item.amount, "Der Betrag von „" + item.text + "“");
    for (const TimeItem& item : terms.timeItems) {
        if (item.hours.hundredths() < 0)
            throw StatementError("Die Stunden von „" + item.text + "“ dürfen nicht negativ sein");
        requireAmount(item.hourlyRate, "Der Stundensatz von „" + item.text + "“");
    }
    for (const AgreedItem& item : terms.expenseItems)
        requireAmount(item.amount, "Der Betrag von „" + item.text + "“");
    // Payments are subtracted, so a negative one would raise the amount due.
    for (const Payment& payment : terms.payments)
        requireAmount(payment.amount, "Die Abschlagszahlung vom " + payment.date);
    return commissioned;
}

FeeStatement feeStatement(const FullFees& fees, int section, const StatementTerms& terms)
{
    // The phases are worked out as an argument, so bad terms throw before any amount is reckoned.
    return statementFor(fees, commissionedPhases(section, terms), terms);
}

FeeStatement feeStatement(const FullFees& fees, std::span<const WorkPhase> phases, const StatementTerms& terms)
{
    return statementFor(fees, commissionedPhases(phases, terms), terms);
}

} // namespace vemro

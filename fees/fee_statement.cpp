// SPDX-License-Identifier: MIT
#include "fees/fee_statement.h"
#include "fees/money.h"
#include "fees/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vemro {
namespace {

std::string phaseName(int number)
{
    return "Leistungsphase " + std::to_string(number);
}

constexpr const char* kWithinWhole = " muss zwischen 0 und 100 % liegen";

void requireRate(const std::optional<Percentage>& rate, const char* what)
{
    if (rate && !rate->withinWhole())
        throw StatementError(what + std::string(kWithinWhole));
}

// The statement of the phases `commissioned`, their terms checked.
FeeStatement statementFor(double fee, const std::vector<WorkPhase>& commissioned, const StatementTerms& terms)
{
    FeeStatement s;
    s.lines.reserve(commissioned.size());
    try {
        s.fullFee = amountInCents(fee);
    } catch (const std::out_of_range&) {
        throw StatementError("Das Honorar ist für eine Aufstellung zu groß");
    }
    try {
        for (const WorkPhase& phase : commissioned) {
            const auto agreed = terms.agreedShares.find(phase.number);
            const Percentage share = agreed == terms.agreedShares.end() ? phase.share : agreed->second;
            s.lines.push_back({phase, share, s.fullFee * share});
            s.sum += s.lines.back().cents;
        }
        if (terms.surcharge)
            s.surcharge = s.sum * *terms.surcharge;
        s.withSurcharge = s.sum + s.surcharge.value_or(Cents());
        if (terms.expensesRate)
            s.expenses = s.withSurcharge * *terms.expensesRate;
        else if (terms.expenses)
            s.expenses = *terms.expenses;
        s.net = s.withSurcharge + s.expenses.value_or(Cents());
        if (terms.vat)
            s.vat = s.net * *terms.vat;
        s.gross = s.net + s.vat.value_or(Cents());
    } catch (const MoneyOverflow&) { // expenses given as an amount can be any
        throw StatementError("Die Beträge sind für eine Aufstellung zu groß");
    }
    return s;
}

} // namespace

std::vector<WorkPhase> commissionedPhases(int section, const StatementTerms& terms)
{
    if (terms.interiors && section != 0)
        throw StatementError("raumbildende Ausbauten gibt es nur in der Tabelle zu § 16");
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
            if (at->share == Percentage(0))
                throw StatementError(phaseName(number) + " hat in dieser Tabelle keinen Anteil");
            commissioned.push_back(*at);
        }
    }
    for (const auto& agreed : terms.agreedShares) {
        const int number = agreed.first; // a name of its own: clang 14 captures no structured binding
        const Percentage share = agreed.second;
        if (std::none_of(commissioned.begin(), commissioned.end(),
                         [number](const WorkPhase& p) { return p.number == number; }))
            throw StatementError("Anteil für " + phaseName(number) + ", die nicht beauftragt ist");
        if (!share.withinWhole())
            throw StatementError("Der Anteil der " + phaseName(number) + kWithinWhole);
    }
    requireRate(terms.surcharge, "Der Umbauzuschlag");
    requireRate(terms.expensesRate, "Der Satz der Nebenkosten");
    requireRate(terms.vat, "Die Umsatzsteuer");
    if (terms.expensesRate && terms.expenses)
        throw StatementError("Nebenkosten als Prozentsatz oder als Betrag, nicht beides");
    if (terms.expenses && terms.expenses->value() < 0)
        throw StatementError("Die Nebenkosten dürfen nicht negativ sein");
    return commissioned;
}

FeeStatement feeStatement(double fee, int section, const StatementTerms& terms)
{
    return statementFor(fee, commissionedPhases(section, terms), terms);
}

FeeStatement feeStatement(double fee, std::span<const WorkPhase> phases, const StatementTerms& terms)
{
    return statementFor(fee, commissionedPhases(phases, terms), terms);
}

} // namespace vemro

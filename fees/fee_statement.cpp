// SPDX-License-Identifier: MIT
#include "fees/fee_statement.h"
#include "fees/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vemro {
namespace {

// A product of cents and hundredths of a percent: beyond 64 bits for the largest fees.
__extension__ typedef __int128 Wide;

constexpr std::int64_t kWhole = 100 * 100; // 100 % in hundredths

std::string phaseName(int number)
{
    return "Leistungsphase " + std::to_string(number);
}

bool withinWhole(std::int64_t hundredths)
{
    return hundredths >= 0 && hundredths <= kWhole;
}

constexpr const char* kWithinWhole = " muss zwischen 0 und 100 % liegen";

void requireRate(const std::optional<std::int64_t>& rate, const char* what)
{
    if (rate && !withinWhole(*rate))
        throw StatementError(what + std::string(kWithinWhole));
}

// round(product ÷ 100 %), halves away from zero.
template <typename Integer> std::int64_t roundedWhole(Integer product)
{
    Integer quotient = product / kWhole;
    const Integer rest = product % kWhole;
    if (2 * (rest < 0 ? -rest : rest) >= kWhole)
        quotient += product < 0 ? -1 : 1;
    return static_cast<std::int64_t>(quotient);
}

// a + b; a statement whose sums leave 64 bits is refused, not reckoned with an overflow.
std::int64_t added(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw StatementError("Die Beträge sind für eine Aufstellung zu groß");
    return sum;
}

} // namespace

std::int64_t percentOf(std::int64_t cents, std::int64_t hundredths)
{
    // In 64 bits where the product fits (fees below some 9 billion euro), a division by a
    // constant the compiler turns into a multiplication; beyond, in 128.
    constexpr std::int64_t kFits = INT64_MAX / kWhole;
    if (cents > -kFits && cents < kFits && hundredths >= -kWhole && hundredths <= kWhole)
        return roundedWhole(cents * hundredths);
    return roundedWhole(static_cast<Wide>(cents) * hundredths);
}

std::vector<WorkPhase> commissionedPhases(int section, const StatementTerms& terms)
{
    if (terms.interiors && section != 0)
        throw StatementError("raumbildende Ausbauten gibt es nur in der Tabelle zu § 16");
    const std::span<const WorkPhase> phases = workPhases(section, terms.interiors);
    std::vector<WorkPhase> commissioned;
    if (terms.phases.empty()) {
        commissioned.reserve(phases.size());
        for (const WorkPhase& p : phases)
            if (p.share > 0)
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
            if (at->share == 0)
                throw StatementError(phaseName(number) + " hat in dieser Tabelle keinen Anteil");
            commissioned.push_back(*at);
        }
    }
    for (const auto& agreed : terms.agreedShares) {
        const int number = agreed.first; // a name of its own: clang 14 captures no structured binding
        const std::int64_t share = agreed.second;
        if (std::none_of(commissioned.begin(), commissioned.end(),
                         [number](const WorkPhase& p) { return p.number == number; }))
            throw StatementError("Anteil für " + phaseName(number) + ", die nicht beauftragt ist");
        if (!withinWhole(share))
            throw StatementError("Der Anteil der " + phaseName(number) + kWithinWhole);
    }
    requireRate(terms.surcharge, "Der Umbauzuschlag");
    requireRate(terms.expensesRate, "Die Nebenkosten");
    requireRate(terms.vat, "Die Umsatzsteuer");
    if (terms.expensesRate && terms.expenses)
        throw StatementError("Nebenkosten als Prozentsatz oder als Betrag, nicht beides");
    if (terms.expenses && *terms.expenses < 0)
        throw StatementError("Die Nebenkosten dürfen nicht negativ sein");
    return commissioned;
}

FeeStatement feeStatement(double fee, int section, const StatementTerms& terms)
{
    const std::vector<WorkPhase> commissioned = commissionedPhases(section, terms);
    FeeStatement s;
    s.lines.reserve(commissioned.size());
    try {
        s.fullFee = amountInCents(fee);
    } catch (const std::out_of_range&) {
        throw StatementError("Das Honorar ist für eine Aufstellung zu groß");
    }
    for (const WorkPhase& phase : commissioned) {
        const auto agreed = terms.agreedShares.find(phase.number);
        const std::int64_t share = agreed == terms.agreedShares.end() ? phase.share : agreed->second;
        s.lines.push_back({phase, share, percentOf(s.fullFee, share)});
        s.sum = added(s.sum, s.lines.back().cents);
    }
    if (terms.surcharge)
        s.surcharge = percentOf(s.sum, *terms.surcharge);
    s.withSurcharge = added(s.sum, s.surcharge.value_or(0));
    if (terms.expensesRate)
        s.expenses = percentOf(s.withSurcharge, *terms.expensesRate);
    else if (terms.expenses)
        s.expenses = *terms.expenses;
    s.net = added(s.withSurcharge, s.expenses.value_or(0));
    if (terms.vat)
        s.vat = percentOf(s.net, *terms.vat);
    s.gross = added(s.net, s.vat.value_or(0));
    return s;
}

} // namespace vemro

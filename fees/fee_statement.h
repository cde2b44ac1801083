// SPDX-License-Identifier: MIT
#pragma once

// What an architect sends: the full fee for the phases of the work commissioned, a surcharge
// for work on existing buildings, expenses and VAT, reckoned in whole cents so that every line
// of a printed statement can be checked by hand (money.h).
//
//   F  the full fee in cents, as the window shows it (its rounding)
//   each phase commissioned: round(F × share ÷ 100 %), halves away from zero
//   S  the sum of those lines; U = round(S × surcharge); H = S + U
//   N  round(H × expenses) or the amount given; net = H + N
//   T  round(net × VAT); gross = net + T

#include "fees/money.h"
#include "fees/work_phases.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vemro {

struct StatementTerms {
    std::vector<int> phases{};                // the numbers of the phases commissioned; none: every phase with a share
    bool interiors = false;                   // § 16: the interiors' shares
    std::map<int, Percentage> agreedShares{}; // by phase number, where a share other than the schedule's is agreed
    std::optional<Percentage> surcharge{};    // for work on existing buildings
    std::optional<Percentage> expensesRate{}; // expenses as a share of the fee with surcharge,
    std::optional<Cents> expenses{};          //   or as an amount (one of the two)
    std::optional<Percentage> vat{};
};

struct StatementLine {
    WorkPhase phase;
    Percentage share; // the one paid: the agreed share, else the schedule's
    Cents cents;
};

struct FeeStatement {
    Cents fullFee; // F
    std::vector<StatementLine> lines;
    Cents sum;                      // S, "Summe der Leistungen"
    std::optional<Cents> surcharge; // U, "Umbauzuschlag"
    Cents withSurcharge;            // H, "Honorar mit Zuschlag"
    std::optional<Cents> expenses;  // N, "Nebenkosten"
    Cents net;
    std::optional<Cents> vat; // T, "Umsatzsteuer"
    Cents gross;
};

// Terms that cannot be, named in German: a phase the table has not or that carries no share,
// a phase twice, a share for a phase not commissioned, a share or rate outside 0 to 100 %.
class StatementError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Raises StatementError where `terms` cannot be for the section at list index `section`;
// returns the phases commissioned, in order.
std::vector<WorkPhase> commissionedPhases(int section, const StatementTerms& terms);

// The same for a table of the phases `phases` (terms.interiors is the caller's to choose them).
std::vector<WorkPhase> commissionedPhases(std::span<const WorkPhase> phases, const StatementTerms& terms);

// The statement for the full fee `fee` (in euro, as the recalculation gives it) of the section
// at list index `section`. Raises StatementError for terms that cannot be, for a fee of
// 10^15 euro or more, and for sums beyond 64 bits of cents (expenses given as an amount can
// be any).
FeeStatement feeStatement(double fee, int section, const StatementTerms& terms);

// The same for a table of the phases `phases`.
FeeStatement feeStatement(double fee, std::span<const WorkPhase> phases, const StatementTerms& terms);

} // namespace vemro

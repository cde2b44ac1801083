// SPDX-License-Identifier: MIT
#pragma once

// What an architect sends: the full fee for the phases of the work commissioned, a surcharge
// for work on existing buildings, expenses and VAT, reckoned in whole cents so that every line
// of a printed statement can be checked by hand. Shares and rates are hundredths of a
// percent (19 % is 1900), amounts cents.
//
//   F  the full fee in cents, as the window shows it (its rounding)
//   each phase commissioned: round(F × share ÷ 100 %), halves away from zero
//   S  the sum of those lines; U = round(S × surcharge); H = S + U
//   N  round(H × expenses) or the amount given; net = H + N
//   T  round(net × VAT); gross = net + T

#include "fees/work_phases.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vemro {

struct StatementTerms {
    std::vector<int> phases{}; // the numbers of the phases commissioned; none: every phase with a share
    bool interiors = false;    // § 16: the interiors' shares
    std::map<int, std::int64_t> agreedShares{}; // by phase number, where a share other than the schedule's is agreed
    std::optional<std::int64_t> surcharge{};    // for work on existing buildings
    std::optional<std::int64_t> expensesRate{}; // expenses as a share of the fee with surcharge,
    std::optional<std::int64_t> expenses{};     //   or as an amount (one of the two)
    std::optional<std::int64_t> vat{};
};

struct StatementLine {
    WorkPhase phase;
    std::int64_t share; // the one paid: the agreed share, else the schedule's
    std::int64_t cents;
};

struct FeeStatement {
    std::int64_t fullFee = 0; // F
    std::vector<StatementLine> lines;
    std::int64_t sum = 0;                  // S, "Summe der Leistungen"
    std::optional<std::int64_t> surcharge; // U, "Umbauzuschlag"
    std::int64_t withSurcharge = 0;        // H, "Honorar mit Zuschlag"
    std::optional<std::int64_t> expenses;  // N, "Nebenkosten"
    std::int64_t net = 0;
    std::optional<std::int64_t> vat; // T, "Umsatzsteuer"
    std::int64_t gross = 0;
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

// The statement for the full fee `fee` (in euro, as the recalculation gives it) of the section
// at list index `section`. Raises StatementError for terms that cannot be, for a fee of
// 10^15 euro or more, and for sums beyond 64 bits of cents (expenses given as an amount can
// be any).
FeeStatement feeStatement(double fee, int section, const StatementTerms& terms);

// round(cents × hundredths of a percent ÷ 100 %), halves away from zero, exactly.
std::int64_t percentOf(std::int64_t cents, std::int64_t hundredths);

} // namespace vemro

// SPDX-License-Identifier: MIT
#pragma once

// What an architect sends: the full fee for the phases of the work commissioned, a surcharge
// for work on existing buildings, expenses and VAT, reckoned in whole cents so that every line
// of a printed statement can be checked by hand (money.h).
//
//   F  the full fee in cents, as the window shows it (its rounding); with three cost figures
//      one for phases 1–4, one for 5–7, one for 8 and 9
//   each phase commissioned: round(F × share ÷ 100 %), halves away from zero; on an invoice
//      what was earned of it: round(that × part performed)
//   S  the sum of those lines; U = round(S × surcharge); H = S + U
//   items agreed at an amount, and hours × rate each rounded; fee = H + items
//   N  round(fee × expenses), or the amount given, or the sum of the expenses itemised
//   net = fee + N; T  round(net × VAT); gross = net + T
//   each payment received (VAT included): its VAT round(paid × VAT ÷ (100 % + VAT)), its net
//      the rest; due = gross − payments, its VAT T − the payments' VAT

#include "fees/money.h"
#include "fees/work_phases.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vemro {

// A line of the fee beside the phases: a special service or another item agreed at an amount;
// an expense itemised.
struct AgreedItem {
    std::string text;
    Cents amount;
    bool operator==(const AgreedItem&) const = default;
};

// Time spent at an hourly rate.
struct TimeItem {
    std::string text;
    Hours hours;
    Cents hourlyRate;
    bool operator==(const TimeItem&) const = default;
};

// A payment received on account, VAT included.
struct Payment {
    std::string date; // as the document shows it
    Cents amount;
    bool operator==(const Payment&) const = default;
};

struct StatementTerms {
    std::vector<int> phases{};                // the numbers of the phases commissioned; none: every phase with a share
    bool interiors = false;                   // § 16: the interiors' shares
    std::map<int, Percentage> agreedShares{}; // by phase number, where a share other than the schedule's is agreed
    std::optional<Percentage> surcharge{};    // for work on existing buildings
    std::optional<Percentage> expensesRate{}; // expenses as a share of the fee with surcharge,
    std::optional<Cents> expenses{};          //   or as an amount (one of the two)
    std::optional<Percentage> vat{};
    // An invoice bills what was earned: the part of each phase performed, 0 % where none is given.
    bool invoice = false;
    std::map<int, Percentage> performed{}; // by phase number
    std::vector<AgreedItem> items{};
    std::vector<TimeItem> timeItems{};
    std::vector<AgreedItem> expenseItems{}; // expenses itemised, instead of a rate or an amount
    std::vector<Payment> payments{};        // on an invoice
};

// The full fees the phases are reckoned on: phases 1–4 on `planning`, 5–7 on `tendering`,
// 8 and 9 on `completion`, each falling back to the one before while it is missing (the
// 2002 edition's Kostenberechnung, Kostenanschlag and Kostenfeststellung; the later ones
// have one figure). One fee alone is all the phases' fee.
struct FullFees {
    FullFees(double planningFee, std::optional<double> tenderingFee = std::nullopt,
             std::optional<double> completionFee = std::nullopt)
        : planning(planningFee), tendering(tenderingFee), completion(completionFee)
    {
    }
    double planning;
    std::optional<double> tendering;
    std::optional<double> completion;
};

struct StatementLine {
    WorkPhase phase;
    Percentage share; // the one paid: the agreed share, else the schedule's
    Cents cents;
    std::optional<Percentage> performed{}; // on an invoice, and what was earned:
    Cents earned{};                        //   else the phase's cents
};

struct PaymentLine {
    Payment payment;
    Cents net;
    std::optional<Cents> vat;
};

struct FeeStatement {
    Cents fullFee;                                        // F, of phases 1–4 where there are three figures
    std::optional<Cents> tenderingFee{}, completionFee{}; // where their costs were given
    std::vector<StatementLine> lines;
    Cents sum;                      // S, "Summe der Leistungen"
    std::optional<Cents> surcharge; // U, "Umbauzuschlag"
    Cents withSurcharge;            // H, "Honorar mit Zuschlag"
    std::vector<Cents> timeAmounts; // by time item
    Cents fee;                      // H and the items, "Honorar"
    std::optional<Cents> expenses;  // N, "Nebenkosten"
    Cents net;
    std::optional<Cents> vat; // T, "Umsatzsteuer"
    Cents gross;
    std::vector<PaymentLine> payments;
    Cents due; // "Zahlbetrag": gross less the payments
    Cents dueNet;
    std::optional<Cents> dueVat;
};

// The full fee phase `number` is reckoned on.
Cents feeOfPhase(const FeeStatement& statement, int number);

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

// The statement for the full fees `fees` (in euro, as the recalculation gives them) of the section
// at list index `section`. Raises StatementError for terms that cannot be, for a fee of
// 10^15 euro or more, and for sums beyond 64 bits of cents (expenses given as an amount can
// be any).
FeeStatement feeStatement(const FullFees& fees, int section, const StatementTerms& terms);

// The same for a table of the phases `phases`.
FeeStatement feeStatement(const FullFees& fees, std::span<const WorkPhase> phases, const StatementTerms& terms);

} // namespace vemro

// SPDX-License-Identifier: MIT
#pragma once

// The one calculation of a fee and its statement, for explain, the statement's window and
// its PDF alike: the full fee as the main window finds it, its path as explain writes it, and
// the statement for the terms. Each caller reads the terms in its own words (explain and
// --pdf from options, the window from its fields); this takes them as values.

#include "fees/editions.h"
#include "fees/fee_explanation.h"
#include "fees/fee_statement.h"
#include "fees/number_text.h"
#include "fees/recalculation.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemro {

struct StatementRequest {
    int section = 1; // the list index
    int zoneIndex = 0;
    RatePosition rate = RatePosition::quarter(0);
    std::string costsText;
    // The data file's edition reckons phases 5–7 on the Kostenanschlag and 8–9 on the
    // Kostenfeststellung where they are given (costsText is then the Kostenberechnung).
    std::optional<std::string> tenderingCostsText{};
    std::optional<std::string> completionCostsText{};
};

// The fee of a later cost figure: which it is, its phases, its recalculation.
struct LaterCosts {
    std::string name;    // "Kostenanschlag"
    std::string heading; // "Leistungsphasen 5 bis 7 aus dem Kostenanschlag"
    bool tendering;      // phases 5 to 7, else 8 and 9
    Recalculation recalculation;
};

struct StatementCalculation {
    StatementRequest request;
    ExplainedTable table; // the one it ran on
    Recalculation recalculation;
    std::vector<LaterCosts> laterCosts; // where the request gives them
    std::optional<StatementTerms> terms;
    std::string path;                      // the calculation path, or the window's message
    std::string noFee;                     // where there is no fee, why (noFeeText)
    std::optional<FeeStatement> statement; // present where there is a fee and there are terms
    std::string statementTitle;            // "Honorar nach Leistungen", and whose shares where not the buildings'
    std::string statementLines;            // its lines, as explain prints them
    std::string text;                      // the path and the statement, as explain prints them

    bool feeFound() const
    {
        return recalculation.kind() == OutcomeKind::Fee &&
               std::all_of(laterCosts.begin(), laterCosts.end(),
                           [](const LaterCosts& l) { return l.recalculation.kind() == OutcomeKind::Fee; });
    }
};

// Runs the calculation on the store Tabelle, with the statement for `terms` where there is a
// fee (none: the path alone); with later cost figures, the path of each, and their phases
// reckoned on their fees. Raises StatementError for terms that cannot be for the
// request's section, for a rate in percent (the data file's edition has quarter steps only) and for a fee too large for
// a statement. A table of fewer zones keeps the zone within them: `keepZone` is told the zone used.
StatementCalculation calculateStatement(const StatementRequest& request, const std::optional<StatementTerms>& terms,
                                        const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone = {});

// The path in a client's words (PathWords::Client), for the printed statement.
std::string clientPath(const StatementCalculation& calculation, const Separators& separators);

// A built-in edition's service as the path names it: "Fassung 2021, § 35 Gebäude und
// Innenräume", with the edition's words for the rates.
ExplainedTable explainedTable(const editions::Edition& edition, const editions::Service& service);

// The phases of a built-in edition's service for `terms`: the interiors' where they ask for
// them, which only the buildings' table has. StatementError for those elsewhere and for a
// surcharge above the edition's maximum for the service.
std::span<const WorkPhase> editionPhases(const editions::Edition& edition, const editions::Service& service,
                                         const StatementTerms& terms);

// The same calculation on a built-in edition's service, with its phases; the request's
// section is not read, later cost figures are refused (StatementError): the edition has one.
StatementCalculation calculateEditionStatement(const editions::Edition& edition, const editions::Service& service,
                                               const StatementRequest& request,
                                               const std::optional<StatementTerms>& terms,
                                               const Separators& separators);

} // namespace vemro

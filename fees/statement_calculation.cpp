// SPDX-License-Identifier: MIT
#include "fees/statement_calculation.h"

#include "fees/edition_phases.h"
#include "fees/fee_explanation.h"
#include "fees/statement_text.h"

#include <string>

namespace vemro {
namespace {

// Computes a fee, its calculation path and, where terms are given, its fee statement, gathering
// everything in one StatementCalculation. One route runs on the data file's tables and can hold
// two later cost figures; the other runs on a built-in edition's service with a single figure.
// Both fill the table, the terms, the recalculation and the path first, because addStatement reads
// these to compose the text. The statement itself comes from a callback, which is where the two
// routes differ in their phases. A finished calculation can be explained again in a client's words
// without being recalculated.
constexpr const char* kPlanningHeading = "Leistungsphasen 1 bis 4 aus der Kostenberechnung";

// The path of each cost figure as `explain` writes one; with later figures, each headed by the
// phases it is for.
template <typename Explain> std::string pathOfEachFigure(const StatementCalculation& c, Explain explain)
{
    std::string path = explain(c.recalculation);
    // A lone figure needs no heading to tell it from others, so its path goes out exactly as
    // `explain` wrote it.
    if (c.laterCosts.empty())
        return path;
    path = std::string(kPlanningHeading) + ":\n" + path;
    for (const LaterCosts& later : c.laterCosts)
        path += "\n" + later.heading + ":\n" + explain(later.recalculation);
    return path;
}

// The path, and where there is a fee and there are terms, the statement `statementOf` makes
// of the fee after it.
template <typename StatementOf>
void addStatement(StatementCalculation& c, std::string_view outsideNote, std::string_view interiors,
                  const Separators& separators, StatementOf statementOf)
{
    // The text is the path alone unless a statement is appended below, so it can be shown even
    // where there is no fee.
    c.text = c.path;
    if (!c.feeFound()) {
        // The first figure may have a fee while a later one has none. noFee is then still empty
        // here, and the loop takes the first later figure that failed, putting its name in front
        // ("Kostenanschlag: …"). Once a reason is set, the remaining figures are passed over.
        c.noFee = noFeeText(c.recalculation, outsideNote, separators);
        for (const LaterCosts& later : c.laterCosts)
            if (c.noFee.empty() && later.recalculation.kind() != OutcomeKind::Fee)
                c.noFee = later.name + ": " + noFeeText(later.recalculation, outsideNote, separators);
    }
    if (c.feeFound() && c.terms) {
        // The steps are dereferenced here and in the loop without a test of their own: feeFound()
        // has required the outcome Fee of the first figure and of every later one.
        FullFees fees{c.recalculation.steps->fee};
        // The conditional picks the field to assign to, so a later figure that was not given
        // leaves its field as it was initialised.
        for (const LaterCosts& later : c.laterCosts)
            (later.tendering ? fees.tendering : fees.completion) = later.recalculation.steps->fee;
        // The statement is stored before its lines are written, since statementText reads it from
        // `c`. What the callback throws passes through to the caller.
        c.statement = statementOf(fees);
        c.statementLines = statementText(*c.statement, *c.terms, separators);
        // The buildings' table is the interiors' too: whose shares the statement takes is said.
        c.statementTitle = "Honorar nach Leistungen";
        if (c.terms->interiors)
            c.statementTitle += " (Anteile für " + std::string(interiors) + ")";
        c.text += "\n" + c.statementTitle + ":\n" + c.statementLines;
    }
}

} // namespace

StatementCalculation calculateStatement(const StatementRequest& request, const std::optional<StatementTerms>& terms,
                                        const Separators& separators,
                                        const std::function<void(int zoneIndex)>& keepZone)
{
    StatementCalculation c;
    c.request = request;
    c.table = sectionTable(request.section);
    c.terms = terms;
    // The data file's edition knows only the quarter steps.
    const std::optional<int> step = request.rate.quarterStep();
    // Refused ahead of the recalculation, so keepZone is never called for such a request, and
    // *step can be used freely from here on.
    if (!step)
        throw StatementError("Satz in Prozent gibt es nur in den eingebauten Fassungen");
    // Only this recalculation is given keepZone. The later figures use the same section and zone,
    // so they would have nothing new to report.
    c.recalculation = recalculate(request.costsText, separators, request.section, request.zoneIndex, *step, keepZone);
    const auto later = [&](const std::optional<std::string>& costs, const char* name, const char* heading,
                           bool tendering) {
        if (costs)
            c.laterCosts.push_back(
                {name, heading, tendering, recalculate(*costs, separators, request.section, request.zoneIndex, *step)});
    };
    // The order of these two calls is the order of laterCosts, and so of the headed paths and of
    // the search for a reason where there is no fee.
    later(request.tenderingCostsText, "Kostenanschlag", "Leistungsphasen 5 bis 7 aus dem Kostenanschlag", true);
    later(request.completionCostsText, "Kostenfeststellung", "Leistungsphasen 8 und 9 aus der Kostenfeststellung",
          false);
    // Explained for the zone asked for: a zone kept within the table is said there.
    c.path = pathOfEachFigure(
        c, [&](const Recalculation& r) { return explainRecalculation(r, request.zoneIndex, *step, separators); });
    // The callback dereferences `terms`, which holds because addStatement calls it only where
    // c.terms, a copy of them, is set.
    addStatement(c, {}, "raumbildende Ausbauten", separators,
                 [&](const FullFees& fees) { return feeStatement(fees, request.section, *terms); });
    return c;
}

std::string clientPath(const StatementCalculation& c, const Separators& separators)
{
    // Works from the table and the request kept in `c`, so it needs a calculation that one of the
    // two functions has filled. The rate is passed as requested, not as a quarter step, which lets
    // it serve both.
    return pathOfEachFigure(c, [&](const Recalculation& r) {
        return explainOn(r, c.table, c.request.zoneIndex, c.request.rate, separators, PathWords::Client);
    });
}

ExplainedTable explainedTable(const editions::Edition& edition, const editions::Service& service)
{
    // The values are positional: a member added to or moved in ExplainedTable has to be followed
    // here.
    return {editions::serviceTitle(edition, service),
            {},
            service.table.rows(),
            service.table.zones(),
            edition.rateNames,
            edition.rateSpan,
            edition.outsideTable};
}

std::span<const WorkPhase> editionPhases(const editions::Edition& edition, const editions::Service& service,
                                         const StatementTerms& terms)
{
    const std::span<const WorkPhase> phases = editions::phasesOf(edition.year, service.key, terms.interiors);
    if (phases.empty())
        throw StatementError("eigene Anteile für Innenräume gibt es nur bei " +
                             std::string(edition.services.front().name));
    // The rule is looked up for the same interiors flag as the phases, so the limit belongs to the
    // shares used. Reaching the maximum is allowed: with one of 20 %, a surcharge of 20 % passes
    // and 20,01 % is refused. A rule without a maximum sets no limit.
    const editions::SurchargeRule rule = editions::surchargeRule(edition, service, terms.interiors);
    if (terms.surcharge && rule.maximum && terms.surcharge->hundredths() > rule.maximum->hundredths())
        throw StatementError("Umbauzuschlag über dem Höchstwert der Fassung " + std::to_string(edition.year) + " für " +
                             std::string(terms.interiors             ? edition.interiors
                                         : service.key == "gebaeude" ? "Gebäude"
                                                                     : service.name) +
                             ": " + percentText(*rule.maximum, Separators{}));
    return phases;
}

StatementCalculation calculateEditionStatement(const editions::Edition& edition, const editions::Service& service,
                                               const StatementRequest& request,
                                               const std::optional<StatementTerms>& terms, const Separators& separators)
{
    StatementCalculation c;
    // With later figures refused before anything is calculated, laterCosts stays empty, and
    // whether there is a fee depends on the one recalculation.
    if (request.tenderingCostsText || request.completionCostsText)
        throw StatementError("Kostenanschlag und Kostenfeststellung gibt es nur in der Fassung 2002; die Fassung " +
                             std::to_string(edition.year) + " rechnet alle Leistungsphasen aus einer Kostenberechnung");
    c.request = request;
    c.table = explainedTable(edition, service);
    c.terms = terms;
    c.recalculation = recalculateOn(service.table, request.costsText, separators, request.zoneIndex, request.rate);
    c.path = explainOn(c.recalculation, c.table, request.zoneIndex, request.rate, separators);
    // The phases are looked up inside the callback, so editionPhases runs, and can throw, only
    // where there is a fee and there are terms.
    addStatement(c, edition.outsideTable, edition.interiors, separators, [&](const FullFees& fees) {
        return feeStatement(fees, editionPhases(edition, service, *terms), *terms);
    });
    return c;
}

} // namespace vemro

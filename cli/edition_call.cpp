// SPDX-License-Identifier: MIT
#include "cli/edition_call.h"

#include "cli/call_arguments.h"
#include "cli/statement_options.h"
#include "io/refusal.h"

namespace vemro::cli {

EditionCall editionCall(const std::vector<std::string>& words, const Separators& separators, bool statementAlways)
{
    // The words come in fixed order: year, service, zone, rate, costs, then options. at() throws
    // on a missing word.
    const editions::Edition& edition = editionArgument(words.at(0));
    const editions::Service& service =
        edition.services.at(static_cast<std::size_t>(serviceArgument(edition, words.at(1))));
    // Needs at least five words, since an iterator past the end is undefined; writePdf checks the
    // count before calling.
    const StatementOptions options = statementOptions({words.begin() + 5, words.end()}, separators);
    if (options.tenderingCosts || options.completionCosts)
        throw io::Refusal("--kostenanschlag und --kostenfeststellung gibt es nur in der Fassung 2002 (ohne "
                          "--fassung): die Fassung " +
                          std::to_string(edition.year) + " rechnet alle Leistungsphasen aus einer Kostenberechnung");
    // The call keeps pointers to the edition and its service, not copies.
    EditionCall call{&edition, &service,
                     StatementRequest{0, zoneArgument(words.at(2)),
                                      editionRateArgument(edition, words.at(3), separators), words.at(4)},
                     options.terms};
    if (statementAlways && !call.terms)
        call.terms = StatementTerms{};
    if (call.terms) {
        // Either the option or the service word is enough to set the interiors.
        call.terms->interiors = call.terms->interiors || namesInteriors(words.at(1));
        // Called for its refusal alone, the result being dropped: terms that don't fit the
        // edition's phases fail here, before any fee is calculated.
        commissionedPhases(editionPhases(edition, service, *call.terms), *call.terms);
    }
    return call;
}

} // namespace vemro::cli

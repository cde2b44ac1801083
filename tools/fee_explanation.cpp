// SPDX-License-Identifier: MIT
#include "tools/fee_explanation.h"
#include "fees/honorar.h"
#include "fees/outcome_texts.h"
#include "fees/sections.h"

#include <sstream>

namespace vemro::tools {
namespace {

// Formats amounts for the explanation with the caller's separators. It keeps only a reference to
// them, so they must outlive it.
class Writer {
public:
    explicit Writer(const Separators& s) : separators_(s) {}
    std::string euro(double value) const { return formatAmount(value, separators_) + " €"; }
    std::string number(double value) const { return formatAmount(value, separators_); }

private:
    const Separators& separators_;
};

} // namespace

// Builds the text step by step in `out`. The flag returned with it is true only when a fee was
// reached; each earlier exit returns false with the text written so far or the message alone.
Explanation explainFee(const TableStore& store, int section, int zoneIndex, int rateIndex, std::string_view costsText,
                       const Separators& separators)
{
    const Writer w(separators);
    std::ostringstream out;
    double costs = 0;
    try {
        costs = parseAmount(costsText, separators);
    } catch (const InvalidNumber&) {
        return {false, std::string(kInvalidInputText) + "\n"};
    }
    // These lookups stand outside both try blocks, so a section or rate index out of range reaches
    // the caller as an exception, unlike unreadable costs.
    const Section& leistung = kSections.at(static_cast<std::size_t>(section));
    // From here on the adjusted zone is used, for the heading as well as for the interpolation, so
    // the two agree.
    zoneIndex = leistung.zoneWithin(zoneIndex);
    const auto zoneNumeral = kZoneNumerals.at(static_cast<std::size_t>(zoneIndex));
    const auto rateName = kRateStepNames.at(static_cast<std::size_t>(rateIndex));
    out << "Leistung:            " << leistung.name << " (Tabelle " << leistung.tabNr << "), Honorarzone "
        << zoneNumeral << ", " << rateName << "\n";
    out << "Anrechenbare Kosten: " << w.euro(costs) << "\n\n";
    try {
        // Tables are numbered from 1, the store from 0.
        const FeeTable& table = store[static_cast<std::size_t>(leistung.tabNr - 1)];
        const TableBounds bounds = tableBounds(table, leistung.rows());
        if (costsOutside(costs, bounds)) {
            out << kOutOfRangeText << "\n(die Tabelle reicht von " << w.euro(bounds.low) << " bis "
                << w.euro(bounds.high) << ")\n";
            return {false, out.str()};
        }
        // The fees shown below come from this result and are not computed again; only the operands
        // of the printed formulas are derived here.
        const FeeInterpolation steps = interpolateFee(table, costs, zoneIndex, rateIndex);
        const TableRow& lower = table[static_cast<std::size_t>(steps.lowerRow)];
        const TableRow& upper = table[static_cast<std::size_t>(steps.upperRow)];
        out << "Die Kosten liegen zwischen diesen Zeilen der Honorartafel (Honorarzone " << zoneNumeral << "):\n";
        for (const auto& [index, row] : {std::pair{steps.lowerRow, &lower}, std::pair{steps.upperRow, &upper}})
            out << "  Zeile " << index + 1 << ": " << w.euro((*row)[0]) << "   von " << w.euro((*row)[steps.minColumn])
                << "   bis " << w.euro((*row)[steps.maxColumn]) << "\n";
        // With rows at 25000 and 50000 and costs of 30000, distance is 5000 and spacing 25000.
        // Fees of 3000 and 5000 in those rows then give 3000 + 5000 × 2000 / 25000 = 3400.
        const double distance = costs - lower[0], spacing = upper[0] - lower[0];
        const auto line = [&](const char* what, int column, double result) {
            out << "\n"
                << what << " bei " << w.euro(costs) << ":\n  " << w.euro(lower[column]) << " + " << w.euro(distance)
                << " × " << w.euro(upper[column] - lower[column]) << " / " << w.euro(spacing) << " = " << w.euro(result)
                << "\n";
        };
        line("Mindestsatz", steps.minColumn, steps.minFee);
        line("Vollsatz", steps.maxColumn, steps.maxFee);
        // The fraction appears twice, as a percentage and as the factor: at 0.5, fees of 3400 and
        // 4400 give 3400 + 0.5 × 1000 = 3900.
        out << "\nSatz: " << rateName << ", " << w.number(steps.rateFraction * 100)
            << " % des Abstands vom Mindest- zum Vollsatz:\n  " << w.euro(steps.minFee) << " + "
            << w.number(steps.rateFraction) << " × (" << w.euro(steps.maxFee) << " − " << w.euro(steps.minFee)
            << ") = " << w.euro(steps.fee) << "\n";
        out << "\nHonorar: " << w.euro(steps.fee) << "\n";
        return {true, out.str()};
    } catch (const std::exception&) {
        // The heading is already in `out` by now, so the message follows it.
        out << kInvalidInputText << "\n";
        return {false, out.str()};
    }
}

} // namespace vemro::tools

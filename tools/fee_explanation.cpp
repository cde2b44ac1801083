// SPDX-License-Identifier: MIT
#include "fee_explanation.h"
#include "honorar.h"
#include "outcome_texts.h"
#include "tabelle.h"

#include <algorithm>
#include <sstream>

namespace vemro::tools {
namespace {

class Writer {
public:
    explicit Writer(const Separators& s) : separators_(s) {}
    std::string euro(double value) const { return formatAmount(value, separators_) + " €"; }
    std::string number(double value) const { return formatAmount(value, separators_); }

private:
    const Separators& separators_;
};

} // namespace

Explanation explainFee(int section, int zoneIndex, int rateIndex, std::string_view costsText,
                       const Separators& separators)
{
    const Writer w(separators);
    std::ostringstream out;
    try {
        AnKost = parseAmount(costsText, separators);
    } catch (const InvalidNumber&) {
        return {false, std::string(kInvalidInputText) + "\n"};
    }
    selectSection(section);
    // As the window does: a table with fewer zones keeps the zone within them.
    zoneIndex = std::min(zoneIndex, kSections.at(static_cast<std::size_t>(section)).zones() - 1);
    const int zone = zoneIndex + 1;

    out << "Leistung:            " << kSections.at(static_cast<std::size_t>(section)).name << " (Tabelle " << TabNr
        << "), Honorarzone " << kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) << ", "
        << kRateStepNames.at(static_cast<std::size_t>(rateIndex)) << "\n";
    out << "Anrechenbare Kosten: " << w.euro(AnKost) << "\n\n";
    try {
        if (costsOutsideTable()) {
            out << kOutOfRangeText << "\n(die Tabelle reicht von " << w.euro(KostMin) << " bis " << w.euro(KostMax)
                << ")\n";
            return {false, out.str()};
        }
        const FeeInterpolation steps = interpolateFee(zoneIndex, rateIndex);
        const FeeTable& table = Tabelle[static_cast<std::size_t>(TabNr - 1)];
        const TableRow& lower = table[static_cast<std::size_t>(steps.upperRow - 2)];
        const TableRow& upper = table[static_cast<std::size_t>(steps.upperRow - 1)];
        const int minColumn = 2 * zone - 1, maxColumn = 2 * zone;

        out << "Die Kosten liegen zwischen diesen Zeilen der Honorartafel (Honorarzone "
            << kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) << "):\n";
        for (const auto& [number, row] : {std::pair{steps.upperRow - 1, &lower}, std::pair{steps.upperRow, &upper}})
            out << "  Zeile " << number << ": " << w.euro((*row)[0]) << "   von " << w.euro((*row)[minColumn])
                << "   bis " << w.euro((*row)[maxColumn]) << "\n";

        const double distance = AnKost - lower[0], spacing = upper[0] - lower[0];
        const auto line = [&](const char* what, int column, double result) {
            out << "\n"
                << what << " bei " << w.euro(AnKost) << ":\n  " << w.euro(lower[column]) << " + " << w.euro(distance)
                << " × " << w.euro(upper[column] - lower[column]) << " / " << w.euro(spacing) << " = " << w.euro(result)
                << "\n";
        };
        line("Mindestsatz", minColumn, steps.minFee);
        line("Höchstsatz", maxColumn, steps.maxFee);
        out << "\nSatz: " << kRateStepNames.at(static_cast<std::size_t>(rateIndex)) << ", "
            << w.number(steps.rateFraction * 100) << " % des Abstands vom Mindest- zum Höchstsatz:\n  "
            << w.euro(steps.minFee) << " + " << w.number(steps.rateFraction) << " × (" << w.euro(steps.maxFee) << " − "
            << w.euro(steps.minFee) << ") = " << w.euro(steps.fee) << "\n";
        out << "\nHonorar: " << w.euro(steps.fee) << "\n";
        return {true, out.str()};
    } catch (const std::exception&) {
        out << kInvalidInputText << "\n";
        return {false, out.str()};
    }
}

} // namespace vemro::tools

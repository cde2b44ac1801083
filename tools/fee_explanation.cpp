// SPDX-License-Identifier: MIT
#include "fee_explanation.h"
#include "honorar.h"
#include "tabelle.h"

#include <array>
#include <sstream>

namespace vemro::tools {
namespace {

constexpr std::array<const char*, 5> kZoneNumerals = {"I", "II", "III", "IV", "V"};
constexpr std::array<const char*, 5> kRates = {"Mindestsatz", "Viertelsatz", "Mittelsatz", "Dreiviertelsatz",
                                               "Vollsatz"};
// The window's own messages.
constexpr char kOutOfRange[] = "Anrechenbare Kosten ausserhalb des Tabellenbereichs !";
constexpr char kInvalidInput[] = "Ungültige Eingabe";
// The window keeps the three-zone section at zone 3 or below.
constexpr int kThreeZoneSection = 3;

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
        return {false, std::string(kInvalidInput) + "\n"};
    }
    selectSection(section);
    if (section == kThreeZoneSection && zoneIndex > 2)
        zoneIndex = 2;
    const int zone = zoneIndex + 1;

    out << "Leistung:            " << kSections.at(static_cast<std::size_t>(section)).name << " (Tabelle " << TabNr
        << "), Honorarzone " << kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) << ", "
        << kRates.at(static_cast<std::size_t>(rateIndex)) << "\n";
    out << "Anrechenbare Kosten: " << w.euro(AnKost) << "\n\n";
    try {
        if (costsOutsideTable()) {
            out << kOutOfRange << "\n(die Tabelle reicht von " << w.euro(KostMin) << " bis " << w.euro(KostMax)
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
        out << "\nSatz: " << kRates.at(static_cast<std::size_t>(rateIndex)) << ", "
            << w.number(steps.rateFraction * 100) << " % des Abstands vom Mindest- zum Höchstsatz:\n  "
            << w.euro(steps.minFee) << " + " << w.number(steps.rateFraction) << " × (" << w.euro(steps.maxFee) << " − "
            << w.euro(steps.minFee) << ") = " << w.euro(steps.fee) << "\n";
        out << "\nHonorar: " << w.euro(steps.fee) << "\n";
        return {true, out.str()};
    } catch (const std::exception&) {
        out << kInvalidInput << "\n";
        return {false, out.str()};
    }
}

} // namespace vemro::tools

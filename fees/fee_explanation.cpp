// SPDX-License-Identifier: MIT
#include "fees/fee_explanation.h"
#include "fees/outcome_texts.h"
#include "fees/recalculation.h"
#include "fees/sections.h"

#include <string>
#include <string_view>

namespace vemro {
namespace {

// The text as it grows: appended to one string (a string stream's locale and buffer cost
// more than the text itself, and the statement's window writes it on every keystroke).
class TextOut {
public:
    TextOut& operator<<(std::string_view words)
    {
        text_.append(words);
        return *this;
    }
    TextOut& operator<<(int number) { return *this << std::string_view(std::to_string(number)); }
    std::string str() && { return std::move(text_); }

private:
    std::string text_;
};

class Writer {
public:
    explicit Writer(const Separators& s) : separators_(s) {}
    std::string euro(double value) const { return formatAmount(value, separators_) + " €"; }
    std::string number(double value) const { return formatAmount(value, separators_); }

private:
    const Separators& separators_;
};

// Both bracketing rows, both interpolations written out, the rate step and the fee.
// `table` is the one the recalculation ran on, `costs` its costs.
void writeSteps(TextOut& out, const Writer& w, const FeeTable& table, double costs, const FeeInterpolation& steps,
                const char* zoneNumeral, const char* rateName)
{
    const TableRow& lower = table[static_cast<std::size_t>(steps.lowerRow)];
    const TableRow& upper = table[static_cast<std::size_t>(steps.upperRow)];
    out << "Die Kosten liegen zwischen diesen Zeilen der Honorartafel (Honorarzone " << zoneNumeral << "):\n";
    for (const auto& [index, row] : {std::pair{steps.lowerRow, &lower}, std::pair{steps.upperRow, &upper}})
        out << "  Zeile " << index + 1 << ": " << w.euro((*row)[0]) << "   von " << w.euro((*row)[steps.minColumn])
            << "   bis " << w.euro((*row)[steps.maxColumn]) << "\n";
    const double distance = costs - lower[0], spacing = upper[0] - lower[0];
    const auto line = [&](const char* what, int column, double result) {
        out << "\n"
            << what << " bei " << w.euro(costs) << ":\n  " << w.euro(lower[column]) << " + " << w.euro(distance)
            << " × " << w.euro(upper[column] - lower[column]) << " / " << w.euro(spacing) << " = " << w.euro(result)
            << "\n";
    };
    line("Mindestsatz", steps.minColumn, steps.minFee);
    line("Vollsatz", steps.maxColumn, steps.maxFee);
    out << "\nSatz: " << rateName << ", " << w.number(steps.rateFraction * 100)
        << " % des Abstands vom Mindest- zum Vollsatz:\n  " << w.euro(steps.minFee) << " + "
        << w.number(steps.rateFraction) << " × (" << w.euro(steps.maxFee) << " − " << w.euro(steps.minFee)
        << ") = " << w.euro(steps.fee) << "\n";
    out << "\nHonorar: " << w.euro(steps.fee) << "\n";
}

} // namespace

std::string explainRecalculation(const Recalculation& r, int zoneIndex, int rateIndex, const Separators& separators)
{
    if (!r.table)
        return std::string(kInvalidInputText) + "\n";

    const Writer w(separators);
    TextOut out;
    const Section& leistung = kSections.at(static_cast<std::size_t>(r.table->section));
    const auto zoneNumeral = kZoneNumerals.at(static_cast<std::size_t>(r.table->zoneIndex));
    const auto rateName = kRateStepNames.at(static_cast<std::size_t>(rateIndex));
    // A table of three zones keeps the zone within them, as the window does: said here.
    const std::string keptZone = r.table->zoneIndex == zoneIndex
                                     ? ""
                                     : std::string(" (statt ") + kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) +
                                           ": die Tabelle hat " + std::to_string(leistung.zones()) + " Zonen)";
    out << "Leistung:            " << leistung.name << " (Tabelle " << leistung.tabNr << "), Honorarzone "
        << zoneNumeral << keptZone << ", " << rateName << "\n";
    // A table is selected only for costs that were read.
    out << "Anrechenbare Kosten: " << w.euro(*r.costs) << "\n\n";
    switch (r.kind()) {
    case OutcomeKind::Fee:
        writeSteps(out, w, Tabelle.at(static_cast<std::size_t>(leistung.tabNr - 1)), *r.costs, *r.steps, zoneNumeral,
                   rateName);
        break;
    case OutcomeKind::OutsideTable:
        out << kOutOfRangeText << "\n(die Tabelle reicht von " << w.euro(r.range->bounds.low) << " bis "
            << w.euro(r.range->bounds.high) << ")\n";
        break;
    case OutcomeKind::InvalidInput:
        out << kInvalidInputText << "\n";
        break;
    }
    return std::move(out).str();
}

} // namespace vemro

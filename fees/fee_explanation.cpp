// SPDX-License-Identifier: MIT
#include "fees/fee_explanation.h"
#include "fees/outcome_texts.h"
#include "fees/recalculation.h"
#include "fees/sections.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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
    std::string fraction(Percentage share) const { return formatFraction(share, separators_); }
    std::string fixed(std::string_view digits, int decimals) const
    {
        return formatFixedDigits(digits, decimals, separators_) + " €";
    }

private:
    const Separators& separators_;
};

// Wide enough for a blend of two amounts below 10^15 euro with 17 decimals, times 10^4.
__extension__ using Wide = __int128;

Wide wideNumber(std::string_view digits)
{
    Wide number = 0;
    for (const char d : digits)
        number = number * 10 + (d - '0');
    return number;
}

// The blend's two operands as the path writes them: with two decimals where the arithmetic
// as printed gives the printed fee, else with as many more as it takes, so that a reader who
// redoes it gets the fee (a fee a hair below half a cent takes the operands' binary values
// nearly in full). The fee itself is the one reckoned.
std::pair<std::string, std::string> blendOperands(const FeeInterpolation& steps, Percentage share, const Writer& w)
{
    std::pair<std::string, std::string> printed{w.euro(steps.minFee), w.euro(steps.maxFee)};
    try {
        const std::int64_t fee = amountInCents(steps.fee).value();
        Wide cent = Percentage::whole().hundredths(); // a cent, in the blend's units at two decimals
        for (int decimals = 2; decimals <= 17; ++decimals, cent *= 10) {
            const std::string min = decimals == 2 ? std::to_string(amountInCents(steps.minFee).value())
                                                  : fixedDigits(steps.minFee, decimals);
            const std::string max = decimals == 2 ? std::to_string(amountInCents(steps.maxFee).value())
                                                  : fixedDigits(steps.maxFee, decimals);
            const Wide blended = wideNumber(min) * Percentage::whole().hundredths() +
                                 share.hundredths() * (wideNumber(max) - wideNumber(min));
            if (roundedQuotient(blended, cent) != fee)
                continue;
            if (decimals > 2)
                printed = {w.fixed(min, decimals), w.fixed(max, decimals)};
            break;
        }
    } catch (const std::out_of_range&) { // beyond whole cents: written as they are
    }
    return printed;
}

// Both bracketing rows, both interpolations written out, the rate step and the fee.
// `table` is the one the recalculation ran on, `costs` its costs.
void writeSteps(TextOut& out, const Writer& w, const ExplainedTable& table, double costs, const FeeInterpolation& steps,
                std::string_view zoneNumeral, const RatePosition& rate, std::string_view rateWords, PathWords words)
{
    const TableRow& lower = table.rows[static_cast<std::size_t>(steps.lowerRow)];
    const TableRow& upper = table.rows[static_cast<std::size_t>(steps.upperRow)];
    out << "Die Kosten liegen zwischen diesen Zeilen der Honorartafel (Honorarzone " << zoneNumeral << "):\n";
    for (const auto& [index, row] : {std::pair{steps.lowerRow, &lower}, std::pair{steps.upperRow, &upper}})
        out << "  " << (words == PathWords::DataTool ? "Zeile " + std::to_string(index + 1) + ": " : std::string())
            << w.euro((*row)[0]) << "   von " << w.euro((*row)[steps.minColumn]) << "   bis "
            << w.euro((*row)[steps.maxColumn]) << "\n";
    const double distance = costs - lower[0], spacing = upper[0] - lower[0];
    const auto line = [&](std::string_view what, int column, double result) {
        out << "\n"
            << what << " bei " << w.euro(costs) << ":\n  " << w.euro(lower[column]) << " + " << w.euro(distance)
            << " × " << w.euro(upper[column] - lower[column]) << " / " << w.euro(spacing) << " = " << w.euro(result)
            << "\n";
    };
    line(table.rateNames.front(), steps.minColumn, steps.minFee);
    line(table.rateNames.back(), steps.maxColumn, steps.maxFee);
    // A quarter step by its word and its share, a position by its share.
    out << "\nSatz: ";
    if (rate.quarterStep())
        out << rateWords << ", ";
    const auto [min, max] = blendOperands(steps, rate.share(), w);
    out << w.number(static_cast<double>(rate.share().hundredths()) / 100) << " % des Abstands " << table.rateSpan
        << ":\n  " << min << " + " << w.fraction(rate.share()) << " × (" << max << " − " << min
        << ") = " << w.euro(steps.fee) << "\n";
    out << "\nHonorar: " << w.euro(steps.fee) << "\n";
}

} // namespace

std::string explainRecalculation(const Recalculation& r, int zoneIndex, int rateIndex, const Separators& separators)
{
    if (!r.table)
        return std::string(kInvalidInputText) + "\n";
    return explainOn(r, sectionTable(r.table->section), zoneIndex, RatePosition::quarter(rateIndex), separators);
}

ExplainedTable sectionTable(int section)
{
    static constexpr std::array<std::string_view, 4> kSources = {"Tabelle 1", "Tabelle 2", "Tabelle 3", "Tabelle 4"};
    const Section& leistung = kSections.at(static_cast<std::size_t>(section));
    return {leistung.name,
            kSources.at(static_cast<std::size_t>(leistung.tabNr - 1)),
            TableRows(Tabelle.at(static_cast<std::size_t>(leistung.tabNr - 1))),
            leistung.zones(),
            {kRateStepNames[0], kRateStepNames[1], kRateStepNames[2], kRateStepNames[3], kRateStepNames[4]},
            "vom Mindest- zum Vollsatz"};
}

std::string noFeeText(const Recalculation& r, std::string_view outsideNote, const Separators& separators)
{
    if (r.kind() != OutcomeKind::OutsideTable)
        return std::string(kInvalidInputText) + "\n";
    const Writer w(separators);
    TextOut out;
    out << kOutOfRangeText << "\n(die Tabelle reicht von " << w.euro(r.range->bounds.low) << " bis "
        << w.euro(r.range->bounds.high) << ")\n";
    if (!outsideNote.empty())
        out << outsideNote << "\n";
    return std::move(out).str();
}

std::string rateName(const ExplainedTable& table, const RatePosition& rate, const Separators& separators)
{
    if (const auto step = rate.quarterStep())
        return std::string(table.rateNames.at(static_cast<std::size_t>(*step)));
    return "Satz " + percentText(rate.share(), separators);
}

std::string explainOn(const Recalculation& r, const ExplainedTable& table, int zoneIndex, const RatePosition& rate,
                      const Separators& separators, PathWords words)
{
    if (!r.table)
        return std::string(kInvalidInputText) + "\n";
    const Writer w(separators);
    TextOut out;
    const std::string_view zoneNumeral = kZoneNumerals.at(static_cast<std::size_t>(r.table->zoneIndex));
    const std::string rateWords = rateName(table, rate, separators);
    // A table of three zones keeps the zone within them, as the window does: said here.
    const std::string keptZone = r.table->zoneIndex == zoneIndex
                                     ? ""
                                     : std::string(" (statt ") + kZoneNumerals.at(static_cast<std::size_t>(zoneIndex)) +
                                           ": die Tabelle hat " + std::to_string(table.zones) + " Zonen)";
    const std::string source =
        words == PathWords::DataTool && !table.source.empty() ? " (" + std::string(table.source) + ")" : std::string();
    out << "Leistung:            " << table.name << source << ", Honorarzone " << zoneNumeral << keptZone << ", "
        << rateWords << "\n";
    // A table is selected only for costs that were read.
    out << "Anrechenbare Kosten: " << w.euro(*r.costs) << "\n\n";
    if (r.kind() == OutcomeKind::Fee)
        writeSteps(out, w, table, *r.costs, *r.steps, zoneNumeral, rate, rateWords, words);
    else
        out << noFeeText(r, table.outsideNote, separators);
    return std::move(out).str();
}

} // namespace vemro

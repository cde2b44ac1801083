// SPDX-License-Identifier: MIT
#include "fees/honorar.h"
#include "fees/fp_guard.h"
#include "fees/sections.h"
#include "fees/table_amounts.h"

#include <cmath>

namespace vemro {

int TabNr = 0;
int ZeilenZahl = 0;
double AnKost = 0;
double KostMin = 0;
double KostMax = 0;
double Honorar = 0;

namespace {

// Costs that lie above a row's costs by less than this still belong below that row.
constexpr long double kMinusOneBillionth = -1e-9L;

// The rows of the selected table.
TableRows selectedRows()
{
    return TableRows(Tabelle.at(static_cast<std::size_t>(TabNr - 1))).first(static_cast<std::size_t>(ZeilenZahl));
}

// (upper − lower) × distance ÷ spacing + lower, in extended precision, rounded to binary64.
double interpolate(long double lower, long double upper, long double distance, long double spacing)
{
    return static_cast<double>((upper - lower) * distance / spacing + lower);
}

// Whether every value is an amount, in straight code with one branch for all of them: this
// runs with every fee.
template <typename... Values> bool allAmounts(Values... values)
{
    return (unsigned{isTableAmount(values)} & ...) != 0;
}

// A quiet NaN or an infinity among the fees passes through the interpolation's arithmetic
// unseen, and a negative value is arithmetic like any other: the fee counts only when every
// value it came from is an amount, the table's bounds that passed the costs, both rows'
// costs and the zone's fees, and the results themselves.
void requireAmounts(TableRows rows, const FeeInterpolation& steps)
{
    const TableRow& lower = rows[static_cast<std::size_t>(steps.lowerRow)];
    const TableRow& upper = rows[static_cast<std::size_t>(steps.upperRow)];
    const auto min = static_cast<std::size_t>(steps.minColumn), max = static_cast<std::size_t>(steps.maxColumn);
    if (!allAmounts(rows.front()[0], rows.back()[0], lower[0], upper[0], lower[min], upper[min], lower[max], upper[max],
                    steps.minFee, steps.maxFee, steps.fee))
        throw TableValueError("Tabellenwert ohne endlichen positiven Betrag");
}

} // namespace

void selectSection(int section)
{
    const Section& s = kSections.at(static_cast<std::size_t>(section));
    TabNr = s.tabNr;
    ZeilenZahl = s.rows();
}

TableBounds tableBounds(TableRows rows)
{
    return {rows.front()[0], rows.back()[0]};
}

bool costsOutside(double costs, const TableBounds& bounds)
{
    // Doubles compare exactly as they are, and an ordered comparison with a NaN is an
    // invalid operation: each operand is tested for one before its comparison, which spares
    // the x87 flag reads. The second comparison must not run when the first one decides: a
    // NaN upper bound fails only for costs that are not below the lower one.
    if (std::isnan(costs) || std::isnan(bounds.low))
        throw invalidOperation();
    if (costs < bounds.low)
        return true;
    if (std::isnan(bounds.high))
        throw invalidOperation();
    return costs > bounds.high;
}

bool costsOutsideTable()
{
    const TableBounds bounds = tableBounds(selectedRows());
    KostMin = bounds.low;
    KostMax = bounds.high;
    return costsOutside(AnKost, bounds);
}

FeeInterpolation interpolateFee(TableRows table, double anKost, int zoneIndex, const RatePosition& rate)
{
    const int minColumn = 2 * (zoneIndex + 1) - 1; // value 2z, counted from 0
    const int maxColumn = minColumn + 1;

    FpGuard guard;
    fence(anKost);
    const long double costs = anKost;

    // The first row from the second on whose costs exceed AnKost − 1e−9. The passed range
    // check ends the search at the last row; the table's end is a guard against misuse.
    std::size_t k = 1;
    for (;;) {
        const long double rowCosts = table[k][0];
        if (!x87GreaterOrEqual(kMinusOneBillionth, rowCosts - costs)) // not rowCosts − costs <= −1e−9
            break;
        if (++k == table.size())
            throw std::logic_error("HonorarBerechnen ohne bestandene Bereichsprüfung");
    }
    const TableRow& lowerRow = table[k - 1];
    const TableRow& upperRow = table[k];

    const long double lowerCosts = lowerRow[0], upperCosts = upperRow[0];
    const long double lowerMin = lowerRow[minColumn], upperMin = upperRow[minColumn];
    const long double lowerMax = lowerRow[maxColumn], upperMax = upperRow[maxColumn];

    const long double distance = costs - lowerCosts;
    const long double spacing = upperCosts - lowerCosts;
    FeeInterpolation result;
    result.lowerRow = static_cast<int>(k) - 1;
    result.upperRow = static_cast<int>(k);
    result.minColumn = minColumn;
    result.maxColumn = maxColumn;
    result.minFee = interpolate(lowerMin, upperMin, distance, spacing);
    result.maxFee = interpolate(lowerMax, upperMax, distance, spacing);
    // Rounded to a double where the position was made: (s × 25) ÷ 100 for a quarter step s.
    result.rateFraction = rate.fraction();
    fence(result.minFee);
    fence(result.maxFee);
    fence(result.rateFraction);
    result.fee = static_cast<double>((static_cast<long double>(result.maxFee) - result.minFee) * result.rateFraction +
                                     result.minFee);
    fence(result.fee);
    guard.check();
    return result;
}

FeeInterpolation checkedFee(TableRows rows, double costs, int zoneIndex, int rateIndex)
{
    const FeeInterpolation steps = interpolateFee(rows, costs, zoneIndex, RatePosition::quarter(rateIndex));
    requireAmounts(rows, steps);
    return steps;
}

FeeInterpolation HonorarBerechnen(int zoneIndex, int rateIndex)
{
    const FeeInterpolation steps = checkedFee(selectedRows(), AnKost, zoneIndex, rateIndex);
    Honorar = steps.fee;
    return steps;
}

} // namespace vemro

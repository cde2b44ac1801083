// SPDX-License-Identifier: MIT
#include "fees/sound_table.h"
#include "fees/table_amounts.h"

#include <stdexcept>

namespace vemro {

SoundTable::SoundTable(TableRows rows, int zones) : rows_(rows), zones_(zones)
{
    if (rows.size() < 2 || zones < 1 || zones > 5)
        throw std::invalid_argument("eine Honorartafel hat mindestens zwei Zeilen und eine bis fünf Zonen");
    const std::size_t values = 1 + 2 * static_cast<std::size_t>(zones);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < values; ++c)
            if (!isTableAmount(rows[r][c]))
                throw TableValueError("Tabellenwert ohne endlichen positiven Betrag");
        if (r > 0 && !(rows[r][0] > rows[r - 1][0]))
            throw TableValueError("Kosten, die nicht von Zeile zu Zeile steigen");
    }
}

FeeInterpolation checkedFee(const SoundTable& table, double costs, int zoneIndex, const RatePosition& rate)
{
    if (zoneIndex < 0 || zoneIndex >= table.zones())
        throw std::out_of_range("Honorarzone außerhalb der Tafel");
    const FeeInterpolation steps = interpolateFee(table.rows(), costs, zoneIndex, rate);
    // Costs a hair above a row still belong below it: over very close rows that reaches
    // beyond the two fees, so the results are judged still.
    if (!isTableAmount(steps.minFee) || !isTableAmount(steps.maxFee) || !isTableAmount(steps.fee))
        throw TableValueError("Honorar ohne endlichen positiven Betrag");
    return steps;
}

} // namespace vemro

// SPDX-License-Identifier: MIT
#include "fees/recalculation.h"
#include "fees/sections.h"

#include <algorithm>

namespace vemro {

Recalculation recalculate(std::string_view costsText, const Separators& separators, int section, int zoneIndex,
                          int rateIndex, const std::function<void(int zoneIndex)>& keepZone)
{
    Recalculation r;
    try {
        AnKost = parseAmount(costsText, separators);
        r.costs = AnKost;

        selectSection(section);
        const int zoneUsed = kSections.at(static_cast<std::size_t>(section)).zoneWithin(zoneIndex);
        r.table = ChosenTable{section, zoneUsed};
        if (zoneUsed != zoneIndex && keepZone)
            keepZone(zoneUsed);

        const bool outside = costsOutsideTable();
        r.range = RangeCheck{{KostMin, KostMax}, outside};
        if (!outside)
            r.steps = HonorarBerechnen(zoneUsed, rateIndex);
    } catch (...) {
        // Whatever failed (a floating-point failure, an index beyond the catalogue, memory),
        // the outcome is the invalid-input message; nothing goes further.
    }
    return r;
}

Recalculation recalculateOn(const SoundTable& table, std::string_view costsText, const Separators& separators,
                            int zoneIndex, const RatePosition& rate)
{
    Recalculation r;
    try {
        const double costs = parseAmount(costsText, separators);
        r.costs = costs;
        const int zoneUsed = std::min(zoneIndex, table.zones() - 1);
        r.table = ChosenTable{-1, zoneUsed};
        const TableBounds bounds = tableBounds(table.rows());
        const bool outside = costsOutside(costs, bounds);
        r.range = RangeCheck{bounds, outside};
        if (!outside)
            r.steps = checkedFee(table, costs, zoneUsed, rate);
    } catch (...) {
        // As the window's recalculation: every failure is the invalid-input outcome.
    }
    return r;
}

} // namespace vemro

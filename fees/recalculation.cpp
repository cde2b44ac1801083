// SPDX-License-Identifier: MIT
#include "fees/recalculation.h"
#include "fees/sections.h"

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

} // namespace vemro

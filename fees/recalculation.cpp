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
        r.costsRead = true;

        selectSection(section);
        r.section = section;
        r.zoneIndex = kSections.at(static_cast<std::size_t>(section)).zoneWithin(zoneIndex);
        r.sectionChosen = true;
        if (r.zoneIndex != zoneIndex && keepZone)
            keepZone(r.zoneIndex);

        const bool outside = costsOutsideTable();
        r.bounds = {KostMin, KostMax};
        r.rangeChecked = true;
        if (outside) {
            r.kind = OutcomeKind::OutsideTable;
            return r;
        }
        r.steps = HonorarBerechnen(r.zoneIndex, rateIndex);
        r.kind = OutcomeKind::Fee;
    } catch (...) {
        // Whatever failed (a floating-point failure, an index beyond the catalogue, memory),
        // the outcome is the invalid-input message; nothing goes further.
        r.kind = OutcomeKind::InvalidInput;
    }
    return r;
}

} // namespace vemro

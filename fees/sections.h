// SPDX-License-Identifier: MIT
#pragma once

// The section catalogue: each entry of the main window's section list, with everything the
// program knows of it. The list, the three-zone limit and the data tool all read it from
// here.

#include "fees/tabelle.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vemro {

struct Section {
    const char* name; // the list item
    int paragraph;    // its paragraph of the fee schedule
    int tabNr;        // the table it selects (1 to 4, the data file's order)

    int rows() const { return kTableShapes[tabNr - 1].rows; }
    int zones() const { return kTableShapes[tabNr - 1].zones(); }
    // The fee zone (item index, from 0) that a recalculation uses: a table with fewer zones
    // (three for § 83) keeps the zone within them.
    int zoneWithin(int zoneIndex) const { return std::min(zoneIndex, zones() - 1); }
};

// By list index. The table numbers follow the data file, not the order of the list.
inline constexpr std::array<Section, 4> kSections = {{
    {"§ 16 - Gebäude", 16, 4},
    {"§ 65 - Tragwerksplanung", 65, 1},
    {"§ 78 - Wärmeschutz", 78, 2},
    {"§ 83 - Schallschutz", 83, 3},
}};

// The list index of the section of `paragraph`, if there is one.
inline std::optional<int> sectionOfParagraph(int paragraph)
{
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (kSections[i].paragraph == paragraph)
            return static_cast<int>(i);
    return std::nullopt;
}

// The section that selects table `tabNr`.
inline const Section& sectionOfTable(int tabNr)
{
    return *std::find_if(kSections.begin(), kSections.end(), [tabNr](const Section& s) { return s.tabNr == tabNr; });
}

} // namespace vemro

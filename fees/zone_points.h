// SPDX-License-Identifier: MIT
#pragma once

// The fee zone of a building or of interiors where it is in doubt, by points: six criteria,
// each scored up to its maximum, and the zone their sum falls in. The same in the 2021, 2013
// and 2009 editions.

#include <array>
#include <string_view>

namespace vemro::editions {

struct ZoneCriterion {
    std::string_view name;
    int maximum; // points
};

using ZoneCriteria = std::array<ZoneCriterion, 6>;

// The criteria of buildings, or with `interiors` of interiors.
const ZoneCriteria& zoneCriteria(bool interiors);

// The zone's item index (0 for zone I) that `points` give: I up to 10, II 11 to 18, III 19 to
// 26, IV 27 to 34, V 35 to 42. std::out_of_range outside 0 to 42.
int zoneForPoints(int points);

} // namespace vemro::editions

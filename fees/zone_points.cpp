// SPDX-License-Identifier: MIT
#include "fees/zone_points.h"

#include <stdexcept>
#include <string>

namespace vemro::editions {

// Gives the criteria for scoring a doubtful fee zone and turns the summed points into a zone
// index. The two functions share no state; what ties them is the total, since the maxima of either
// table add up to 42, the highest sum zoneForPoints accepts.
const ZoneCriteria& zoneCriteria(bool interiors)
{
    static constexpr ZoneCriteria kBuildings = {{{"Einbindung in die Umgebung", 6},
                                                 {"Anzahl der Funktionsbereiche", 9},
                                                 {"Gestalterische Anforderungen", 9},
                                                 {"Konstruktive Anforderungen", 6},
                                                 {"Technische Ausrüstung", 6},
                                                 {"Ausbau", 6}}};
    static constexpr ZoneCriteria kInteriors = {{{"Anzahl der Funktionsbereiche", 6},
                                                 {"Lichtgestaltung", 6},
                                                 {"Raumzuordnung und Raumproportion", 6},
                                                 {"Technische Ausrüstung", 6},
                                                 {"Farb- und Materialgestaltung", 9},
                                                 {"Konstruktive Detailgestaltung", 9}}};
    return interiors ? kInteriors : kBuildings;
}

// Integer division groups the points by eight: 11 gives 0 / 8 + 1 = 1, 18 still 1, 19 gives 2, and
// 42 gives 31 / 8 + 1 = 4.
int zoneForPoints(int points)
{
    // Without this check -1 would pass as zone I, and 43 would give index 5, past zone V.
    if (points < 0 || points > 42)
        throw std::out_of_range("Punkte außerhalb von 0 bis 42: " + std::to_string(points));
    // Zone I takes up to 10 points; each zone after it eight more.
    return points <= 10 ? 0 : (points - 11) / 8 + 1;
}

} // namespace vemro::editions

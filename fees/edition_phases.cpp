// SPDX-License-Identifier: MIT
#include "fees/edition_phases.h"
#include "fees/editions.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vemro::editions {
namespace {

// 2013 and 2021: the nine phases of buildings and interiors (§ 34), of which structural
// design (§ 51) has the first six.
constexpr auto kObjectPhases =
    objectPhaseNames("Objektüberwachung – Bauüberwachung und Dokumentation", "Objektbetreuung");
constexpr auto kBuildings = numbered(kObjectPhases, {2, 7, 15, 3, 25, 10, 4, 32, 2});
constexpr auto kInteriors = numbered(kObjectPhases, {2, 7, 15, 2, 30, 7, 3, 32, 2});
constexpr auto kStructural = numbered<6>(
    {kObjectPhases[0], kObjectPhases[1], kObjectPhases[2], kObjectPhases[3], kObjectPhases[4], kObjectPhases[5]},
    {3, 10, 15, 30, 40, 2});
// Wärmeschutz and Bauakustik share the seven phases of building physics (Anlage 1 Nr. 1.2.2).
constexpr auto kBuildingPhysics =
    numbered<7>({"Grundlagenermittlung", "Mitwirken bei der Vorplanung", "Mitwirken bei der Entwurfsplanung",
                 "Mitwirken bei der Genehmigungsplanung", "Mitwirken bei der Ausführungsplanung",
                 "Mitwirken bei der Vorbereitung der Vergabe", "Mitwirken bei der Vergabe"},
                {3, 20, 40, 6, 27, 2, 2});

// The main window's list index of the 2002 section whose shares 2009 kept.
int sectionOf2002(std::string_view service)
{
    for (std::size_t i = 0; i < kServiceKeys.size(); ++i)
        if (kServiceKeys[i] == service)
            return static_cast<int>(i);
    throw std::out_of_range("keine Leistung " + std::string(service));
}

} // namespace

std::span<const WorkPhase> phasesOf(int year, std::string_view service, bool interiors)
{
    const int section = sectionOf2002(service);
    if (interiors && section != 0)
        return {};
    if (year == 2009)
        return workPhases(section, interiors);
    if (year != 2013 && year != 2021)
        throw std::out_of_range("keine eingebaute Fassung " + std::to_string(year));
    switch (section) {
    case 0:
        return interiors ? std::span<const WorkPhase>(kInteriors) : std::span<const WorkPhase>(kBuildings);
    case 1:
        return kStructural;
    default:
        return kBuildingPhysics;
    }
}

} // namespace vemro::editions

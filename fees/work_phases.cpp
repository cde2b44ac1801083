// SPDX-License-Identifier: MIT
#include "fees/work_phases.h"

#include <array>
#include <stdexcept>

namespace vemro {
namespace {

// The nine phases of § 15 (buildings and interiors, the § 16 table) and of § 64 (structural
// design), which name them alike.
constexpr auto kObjectPhases =
    objectPhaseNames("Objektüberwachung (Bauüberwachung)", "Objektbetreuung und Dokumentation");

// The § 16 table's two columns; § 64: phases 7 to 9 carry no share.
constexpr auto kBuildings = numbered(kObjectPhases, {3, 7, 11, 6, 25, 10, 4, 31, 3});
constexpr auto kInteriors = numbered(kObjectPhases, {3, 7, 14, 2, 30, 7, 3, 31, 3});
constexpr auto kStructural = numbered(kObjectPhases, {3, 10, 12, 30, 42, 3, 0, 0, 0});
// § 78 Abs. 1, thermal insulation: phase 5 carries no share.
constexpr auto kThermal =
    numbered<5>({"Erarbeiten des Planungskonzepts", "Erarbeiten des Entwurfs", "Aufstellen des prüffähigen Nachweises",
                 "Abstimmen mit der Ausführungsplanung und der Vergabe", "Mitwirken bei der Ausführungsüberwachung"},
                {20, 40, 25, 15, 0});
// § 81 Abs. 1, acoustics.
constexpr auto kAcoustic =
    numbered<5>({"Erarbeiten des Planungskonzepts", "Erarbeiten des Entwurfs einschließlich der Nachweise",
                 "Mitwirken bei der Ausführungsplanung",
                 "Mitwirken bei der Vorbereitung der Vergabe und bei der Vergabe", "Mitwirken bei der Überwachung"},
                {10, 35, 30, 5, 20});

} // namespace

std::span<const WorkPhase> workPhases(int section, bool interiors)
{
    switch (section) {
    case 0:
        return interiors ? std::span<const WorkPhase>(kInteriors) : std::span<const WorkPhase>(kBuildings);
    case 1:
        return kStructural;
    case 2:
        return kThermal;
    case 3:
        return kAcoustic;
    default:
        throw std::out_of_range("keine Leistung mit dieser Nummer");
    }
}

} // namespace vemro

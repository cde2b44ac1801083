// SPDX-License-Identifier: MIT
#include "fees/work_phases.h"

#include <array>
#include <stdexcept>

namespace vemro {
namespace {

constexpr int kPercent = 100; // hundredths

// § 15: buildings and interiors, the § 16 table's two columns.
constexpr std::array<WorkPhase, 9> kBuildings = {{
    {1, "Grundlagenermittlung", 3 * kPercent},
    {2, "Vorplanung", 7 * kPercent},
    {3, "Entwurfsplanung", 11 * kPercent},
    {4, "Genehmigungsplanung", 6 * kPercent},
    {5, "Ausführungsplanung", 25 * kPercent},
    {6, "Vorbereitung der Vergabe", 10 * kPercent},
    {7, "Mitwirkung bei der Vergabe", 4 * kPercent},
    {8, "Objektüberwachung (Bauüberwachung)", 31 * kPercent},
    {9, "Objektbetreuung und Dokumentation", 3 * kPercent},
}};
constexpr std::array<WorkPhase, 9> kInteriors = {{
    {1, "Grundlagenermittlung", 3 * kPercent},
    {2, "Vorplanung", 7 * kPercent},
    {3, "Entwurfsplanung", 14 * kPercent},
    {4, "Genehmigungsplanung", 2 * kPercent},
    {5, "Ausführungsplanung", 30 * kPercent},
    {6, "Vorbereitung der Vergabe", 7 * kPercent},
    {7, "Mitwirkung bei der Vergabe", 3 * kPercent},
    {8, "Objektüberwachung (Bauüberwachung)", 31 * kPercent},
    {9, "Objektbetreuung und Dokumentation", 3 * kPercent},
}};
// § 64, structural design: phases 7 to 9 carry no share.
constexpr std::array<WorkPhase, 9> kStructural = {{
    {1, "Grundlagenermittlung", 3 * kPercent},
    {2, "Vorplanung", 10 * kPercent},
    {3, "Entwurfsplanung", 12 * kPercent},
    {4, "Genehmigungsplanung", 30 * kPercent},
    {5, "Ausführungsplanung", 42 * kPercent},
    {6, "Vorbereitung der Vergabe", 3 * kPercent},
    {7, "Mitwirkung bei der Vergabe", 0},
    {8, "Objektüberwachung (Bauüberwachung)", 0},
    {9, "Objektbetreuung und Dokumentation", 0},
}};
// § 78 Abs. 1, thermal insulation: phase 5 carries no share.
constexpr std::array<WorkPhase, 5> kThermal = {{
    {1, "Erarbeiten des Planungskonzepts", 20 * kPercent},
    {2, "Erarbeiten des Entwurfs", 40 * kPercent},
    {3, "Aufstellen des prüffähigen Nachweises", 25 * kPercent},
    {4, "Abstimmen mit der Ausführungsplanung und der Vergabe", 15 * kPercent},
    {5, "Mitwirken bei der Ausführungsüberwachung", 0},
}};
// § 81 Abs. 1, acoustics.
constexpr std::array<WorkPhase, 5> kAcoustic = {{
    {1, "Erarbeiten des Planungskonzepts", 10 * kPercent},
    {2, "Erarbeiten des Entwurfs einschließlich der Nachweise", 35 * kPercent},
    {3, "Mitwirken bei der Ausführungsplanung", 30 * kPercent},
    {4, "Mitwirken bei der Vorbereitung der Vergabe und bei der Vergabe", 5 * kPercent},
    {5, "Mitwirken bei der Überwachung", 20 * kPercent},
}};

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

// SPDX-License-Identifier: MIT
#pragma once

// The phases of the work (Leistungsphasen) of each section's table, with the share of the
// full fee that the 2002 text of the fee schedule gives each, in hundredths of a percent; a
// phase without a share there is 0. Each section's shares sum to 100 %.

#include "fees/money.h"

#include <array>
#include <cstddef>
#include <span>

namespace vemro {

struct WorkPhase {
    int number;       // from 1
    const char* name; // as the schedule names it
    Percentage share; // of the full fee; 0: the phase carries none
};

// The nine phases of buildings as every edition names them up to the award; the names of the
// last two changed in 2013.
constexpr std::array<const char*, 9> objectPhaseNames(const char* supervision, const char* aftercare)
{
    return {"Grundlagenermittlung",       "Vorplanung",         "Entwurfsplanung",
            "Genehmigungsplanung",        "Ausführungsplanung", "Vorbereitung der Vergabe",
            "Mitwirkung bei der Vergabe", supervision,          aftercare};
}

// Phases numbered from 1, with names and shares in whole percent: how a schedule prints them.
template <std::size_t N>
constexpr std::array<WorkPhase, N> numbered(const std::array<const char*, N>& names, const std::array<int, N>& percent)
{
    std::array<WorkPhase, N> phases{};
    for (std::size_t i = 0; i < N; ++i)
        phases[i] = {static_cast<int>(i) + 1, names[i], Percentage(percent[i] * 100)};
    return phases;
}

// The phases of the section at list index `section`; for § 16 (list index 0) those of
// buildings, or with `interiors` those of interiors ("raumbildende Ausbauten"), whose shares
// differ.
std::span<const WorkPhase> workPhases(int section, bool interiors = false);

} // namespace vemro

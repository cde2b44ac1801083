// SPDX-License-Identifier: MIT
#pragma once

// The phases of the work (Leistungsphasen) of each section's table, with the share of the
// full fee that the 2002 text of the fee schedule gives each, in hundredths of a percent; a
// phase without a share there is 0. Each section's shares sum to 100 %.

#include "fees/money.h"

#include <span>

namespace vemro {

struct WorkPhase {
    int number;       // from 1
    const char* name; // as the schedule names it
    Percentage share; // of the full fee; 0: the phase carries none
};

// The phases of the section at list index `section`; for § 16 (list index 0) those of
// buildings, or with `interiors` those of interiors ("raumbildende Ausbauten"), whose shares
// differ.
std::span<const WorkPhase> workPhases(int section, bool interiors = false);

} // namespace vemro

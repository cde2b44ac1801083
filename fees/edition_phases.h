// SPDX-License-Identifier: MIT
#pragma once

// The phases of the work and their shares in the built-in editions: 2021 and 2013 alike, 2009
// with the shares of 2002 (work_phases.h).

#include "fees/work_phases.h"

#include <span>
#include <string_view>

namespace vemro::editions {

// The phases of `service` ("gebaeude", "tragwerk", "waermeschutz", "bauakustik") in the
// edition of `year`; with `interiors` those of interiors (2009: raumbildende Ausbauten),
// which share the buildings' table and have their own shares (empty for the other services).
// std::out_of_range for a year or a service that is none of them.
std::span<const WorkPhase> phasesOf(int year, std::string_view service, bool interiors);

} // namespace vemro::editions

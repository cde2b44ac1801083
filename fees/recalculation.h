// SPDX-License-Identifier: MIT
#pragma once

// One recalculation, from the costs text to the outcome: parse the costs into AnKost,
// select the section's table, keep the zone within the table's zones, run the range check
// and the interpolation. The main window and the data tool's explanation both run it and
// only present what it returns, so they cannot disagree.

#include "fees/honorar.h"
#include "fees/number_text.h"
#include "fees/sound_table.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vemro {

enum class OutcomeKind {
    Fee,          // the costs lie in the table: `steps` holds the interpolation, Honorar the fee
    OutsideTable, // the costs lie below the table's first or above its last row
    InvalidInput, // the costs text is not a number, or a step failed (a floating-point failure)
};

// The section's table as selected: its list index and the zone used, kept within the
// table's zones.
struct ChosenTable {
    int section = 0;
    int zoneIndex = 0;
};

// The range check's outcome: the table's first and last costs, and whether the costs lie
// outside them.
struct RangeCheck {
    TableBounds bounds{};
    bool outside = false;
};

// How far one recalculation got: each step's outcome, present where the step ran to its end,
// in the order they run (a step is reached only through the ones before it).
struct Recalculation {
    std::optional<double> costs;           // the text was a number (AnKost holds it)
    std::optional<ChosenTable> table;      // the section's table was selected
    std::optional<RangeCheck> range;       // the range check ran
    std::optional<FeeInterpolation> steps; // the interpolation: the rows and the fee (Honorar holds it)

    OutcomeKind kind() const
    {
        if (steps)
            return OutcomeKind::Fee;
        return range && range->outside ? OutcomeKind::OutsideTable : OutcomeKind::InvalidInput;
    }
};

// Runs one recalculation on the module-level variables of honorar.h and the store
// Tabelle, which it leaves as a failed step finds them: a text that is no number changes
// nothing, a failure in the range check or the interpolation leaves AnKost and the section
// set and Honorar as it was. Every failure, of whatever kind, is the outcome InvalidInput.
// `section` is the list index, `zoneIndex` and `rateIndex` the radio items (from 0). When
// the table has fewer zones than `zoneIndex` asks for, `keepZone` is called with the zone
// used before the range check runs (the window selects it, which reruns its handler).
Recalculation recalculate(std::string_view costsText, const Separators& separators, int section, int zoneIndex,
                          int rateIndex, const std::function<void(int zoneIndex)>& keepZone = {});

// The same steps on a sound table given to it (a built-in edition's), with the module-level
// variables and the store left as they are. Its chosen table has no section of the main
// window's list (-1).
Recalculation recalculateOn(const SoundTable& table, std::string_view costsText, const Separators& separators,
                            int zoneIndex, const RatePosition& rate);

} // namespace vemro

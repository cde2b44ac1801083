// SPDX-License-Identifier: MIT
#pragma once

// A fee table judged once, when it is built: every value a fee can come from is an amount
// (table_amounts.h) and the costs rise from row to row. A fee from it needs no check of the
// table's values, only of its own results.

#include "fees/honorar.h"

namespace vemro {

class SoundTable {
public:
    // Raises TableValueError where a value of the costs or of the zones' fees is no amount
    // or the costs do not rise; std::invalid_argument for fewer than two rows or a zone count
    // outside 1 to 5.
    SoundTable(TableRows rows, int zones);

    TableRows rows() const { return rows_; }
    int zones() const { return zones_; }

private:
    TableRows rows_;
    int zones_;
};

// The fee for fee zone `zoneIndex` + 1 (below zones()) at the rate position `rate` at `costs`,
// which passed the range check on the table's bounds; std::out_of_range for a zone beyond
// those, FloatingPointError as the interpolation raises it, TableValueError
// for a result that is no amount.
FeeInterpolation checkedFee(const SoundTable& table, double costs, int zoneIndex, const RatePosition& rate);

} // namespace vemro

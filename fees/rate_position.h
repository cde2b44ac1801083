// SPDX-License-Identifier: MIT
#pragma once

// Where a fee lies between its zone's lower and its upper fee: a quarter step, as the data
// file's edition and the main window name the rates (Mindestsatz … Vollsatz), or any position
// in hundredths of a percent of the distance, as agreements under the later editions often
// name one ("Satz 30 %").

#include "fees/money.h"

#include <optional>

namespace vemro {

class RatePosition {
public:
    // Steps 0 to 4; std::out_of_range for any other.
    static RatePosition quarter(int step);
    // From 0 to 100 %; std::out_of_range for any other.
    static RatePosition percent(Percentage share);

    // The step, for a position given as one.
    std::optional<int> quarterStep() const;
    Percentage share() const { return share_; }
    // The share as a fraction of the distance, rounded once to a double: a quarter step's is
    // exact (0.25 × step), as the main window's fee has always taken it.
    double fraction() const { return fraction_; }

    bool operator==(const RatePosition&) const = default;

private:
    RatePosition(Percentage share, bool quarter, double fraction);

    Percentage share_;
    bool quarter_;
    double fraction_;
};

} // namespace vemro

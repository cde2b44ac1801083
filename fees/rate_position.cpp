// SPDX-License-Identifier: MIT
#include "fees/rate_position.h"

#include <stdexcept>

namespace vemro {
namespace {

constexpr std::int64_t kQuarter = 2500; // hundredths of a percent

} // namespace

RatePosition::RatePosition(Percentage share, bool quarter)
    : share_(share), quarter_(quarter),
      // Correctly rounded; a quarter's hundredths divide to 0.25 × step exactly.
      fraction_(static_cast<double>(share.hundredths()) / static_cast<double>(Percentage::whole().hundredths()))
{
}

RatePosition RatePosition::quarter(int step)
{
    if (step < 0 || step > 4)
        throw std::out_of_range("Satz außerhalb von 0 bis 4");
    return RatePosition(Percentage(step * kQuarter), true);
}

RatePosition RatePosition::percent(Percentage share)
{
    if (!share.withinWhole())
        throw std::out_of_range("Satz außerhalb von 0 bis 100 %");
    return RatePosition(share, false);
}

std::optional<int> RatePosition::quarterStep() const
{
    if (!quarter_)
        return std::nullopt;
    return static_cast<int>(share_.hundredths() / kQuarter);
}

} // namespace vemro

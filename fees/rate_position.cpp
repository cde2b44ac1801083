// SPDX-License-Identifier: MIT
#include "fees/rate_position.h"

#include <stdexcept>

namespace vemro {
namespace {

constexpr std::int64_t kQuarter = 2500; // hundredths of a percent

} // namespace

RatePosition::RatePosition(Percentage share, bool quarter, double fraction)
    : share_(share), quarter_(quarter), fraction_(fraction)
{
}

RatePosition RatePosition::quarter(int step)
{
    if (step < 0 || step > 4)
        throw std::out_of_range("Satz außerhalb von 0 bis 4");
    // Exact, and no division on the main window's way to every fee.
    return RatePosition(Percentage(step * kQuarter), true, step * 0.25);
}

RatePosition RatePosition::percent(Percentage share)
{
    if (!share.withinWhole())
        throw std::out_of_range("Satz außerhalb von 0 bis 100 %");
    // Correctly rounded: a quarter's hundredths give the quarter step's fraction exactly.
    return RatePosition(
        share, false, static_cast<double>(share.hundredths()) / static_cast<double>(Percentage::whole().hundredths()));
}

std::optional<int> RatePosition::quarterStep() const
{
    if (!quarter_)
        return std::nullopt;
    return static_cast<int>(share_.hundredths() / kQuarter);
}

} // namespace vemro

// SPDX-License-Identifier: MIT
#include "fees/money.h"

namespace vemro {
namespace {

// A product of cents and hundredths of a percent: beyond 64 bits for the largest amounts.
__extension__ typedef __int128 Wide;

constexpr char kBeyondRange[] = "Betrag jenseits von 64 Bit";

} // namespace

Cents& Cents::operator+=(Cents other)
{
    if (__builtin_add_overflow(cents_, other.cents_, &cents_))
        throw MoneyOverflow(kBeyondRange);
    return *this;
}

Cents& Cents::operator-=(Cents other)
{
    if (__builtin_sub_overflow(cents_, other.cents_, &cents_))
        throw MoneyOverflow(kBeyondRange);
    return *this;
}

namespace {

// round(a × b ÷ divisor) in 128 bits, MoneyOverflow where it leaves 64.
Cents wideProduct(std::int64_t a, std::int64_t b, std::int64_t divisor)
{
    const Wide rounded = roundedQuotient(static_cast<Wide>(a) * b, static_cast<Wide>(divisor));
    if (rounded > INT64_MAX || rounded < INT64_MIN)
        throw MoneyOverflow(kBeyondRange);
    return Cents(static_cast<std::int64_t>(rounded));
}

} // namespace

Cents operator*(Cents hourlyRate, Hours hours)
{
    return wideProduct(hourlyRate.value(), hours.hundredths(), 100);
}

Cents containedShare(Cents amount, Percentage rate)
{
    return wideProduct(amount.value(), rate.hundredths(), Percentage::whole().hundredths() + rate.hundredths());
}

Cents operator*(Cents amount, Percentage share)
{
    constexpr std::int64_t kWhole = Percentage::whole().hundredths();
    // In 64 bits where the product fits (amounts below some 9 billion euro at most 100 %), a
    // division by a constant the compiler turns into a multiplication; beyond, in 128.
    constexpr std::int64_t kFits = INT64_MAX / kWhole;
    const std::int64_t cents = amount.value(), hundredths = share.hundredths();
    if (cents > -kFits && cents < kFits && hundredths >= -kWhole && hundredths <= kWhole)
        return Cents(roundedQuotient(cents * hundredths, kWhole));
    return wideProduct(cents, hundredths, kWhole);
}

} // namespace vemro

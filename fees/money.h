// SPDX-License-Identifier: MIT
#pragma once

// Money and shares as a statement reckons them, in whole numbers: an amount in cents, a share
// or a rate in hundredths of a percent (19 % is 1900). Two types, so that an amount cannot be
// given where a share is asked for; their arithmetic rounds one way, halves away from zero,
// and refuses a result beyond 64 bits (MoneyOverflow) instead of overflowing.

#include <cstdint>
#include <stdexcept>

namespace vemro {

class MoneyOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// round(numerator ÷ divisor), halves away from zero; `divisor` is positive.
template <typename Integer> constexpr Integer roundedQuotient(Integer numerator, Integer divisor)
{
    Integer quotient = numerator / divisor;
    const Integer rest = numerator % divisor;
    if (2 * (rest < 0 ? -rest : rest) >= divisor)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

class Percentage {
public:
    constexpr Percentage() = default;
    constexpr explicit Percentage(std::int64_t hundredths) : hundredths_(hundredths) {}
    static constexpr Percentage whole() { return Percentage(100 * 100); }

    constexpr std::int64_t hundredths() const { return hundredths_; }
    // From 0 to 100 %, as every share and rate of a statement must be.
    constexpr bool withinWhole() const { return hundredths_ >= 0 && hundredths_ <= whole().hundredths_; }
    constexpr bool operator==(const Percentage&) const = default;

private:
    std::int64_t hundredths_ = 0;
};

class Cents {
public:
    constexpr Cents() = default;
    constexpr explicit Cents(std::int64_t cents) : cents_(cents) {}

    constexpr std::int64_t value() const { return cents_; }
    constexpr bool operator==(const Cents&) const = default;

    // Raise MoneyOverflow where the sum or difference leaves 64 bits.
    Cents& operator+=(Cents other);
    Cents& operator-=(Cents other);
    friend Cents operator+(Cents a, Cents b) { return a += b; }
    friend Cents operator-(Cents a, Cents b) { return a -= b; }

private:
    std::int64_t cents_ = 0;
};

// Time in hundredths of an hour (1,5 h is 150).
class Hours {
public:
    constexpr Hours() = default;
    constexpr explicit Hours(std::int64_t hundredths) : hundredths_(hundredths) {}
    constexpr std::int64_t hundredths() const { return hundredths_; }
    constexpr bool operator==(const Hours&) const = default;

private:
    std::int64_t hundredths_ = 0;
};

// round(amount × share ÷ 100 %), halves away from zero, exactly; MoneyOverflow beyond 64 bits.
Cents operator*(Cents amount, Percentage share);
// round(hourly rate × hours), the same way.
Cents operator*(Cents hourlyRate, Hours hours);
// The share `rate` contained in an amount that includes it (the VAT in a gross amount):
// round(amount × rate ÷ (100 % + rate)); `rate` is not negative.
Cents containedShare(Cents amount, Percentage rate);

} // namespace vemro

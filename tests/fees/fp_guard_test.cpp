// SPDX-License-Identifier: MIT
// The floating-point guard on its own: each failure flag raises its own error, the
// silent flags stay silent, and flags raised before the guard do not count. Inside the fee
// calculation a division by zero is always followed by an invalid operation, so only here
// does a missed division-by-zero flag show.

#include "fees/fp_guard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace vemro;

using Operation = long double (*)(long double, long double);

struct GuardCase {
    const char* name;
    Operation operation;
    long double a, b;
    const char* error; // nullptr: no failure
};

long double divide(long double a, long double b)
{
    return a / b;
}
long double multiplyToDouble(long double a, long double b)
{
    return static_cast<double>(a * b); // the rounding to binary64 is part of the operation
}

class Guard : public testing::TestWithParam<GuardCase> {};

TEST_P(Guard, RaisesExactlyTheFailures)
{
    const GuardCase& c = GetParam();
    long double a = c.a, b = c.b;
    FpGuard guard;
    fence(a);
    fence(b);
    long double result = c.operation(a, b);
    fence(result);
    if (!c.error) {
        EXPECT_NO_THROW(guard.check());
        return;
    }
    try {
        guard.check();
        ADD_FAILURE() << "no failure raised";
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

constexpr long double kTiny = std::numeric_limits<double>::denorm_min();
constexpr long double kHuge = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(Operations, Guard,
                         testing::Values(GuardCase{"zero_by_zero", divide, 0, 0, "Ungültige Gleitkommaoperation"},
                                         GuardCase{"one_by_zero", divide, 1, 0, "Gleitkommadivision durch Null"},
                                         GuardCase{"product_beyond_binary64", multiplyToDouble, kHuge, 2,
                                                   "Gleitkommaüberlauf"},
                                         GuardCase{"underflow_is_silent", multiplyToDouble, kTiny, 0.5L, nullptr},
                                         GuardCase{"inexact_is_silent", divide, 1, 3, nullptr}),
                         [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST(Guard, EarlierFailuresDoNotCount)
{
    long double zero = 0;
    fence(zero);
    long double nan = zero / zero;
    fence(nan);
    FpGuard guard;
    EXPECT_NO_THROW(guard.check());
}

} // namespace

// SPDX-License-Identifier: MIT
#include "fees/fp_guard.h"

#include <cstdint>

namespace vemro {
namespace {

// The exception flags of the x87 status word: invalid operation, denormal operand,
// division by zero, overflow, underflow, inexact result.
constexpr std::uint32_t kInvalid = 0x01, kDivisionByZero = 0x04, kOverflow = 0x08;
constexpr std::uint32_t kFailures = kInvalid | kDivisionByZero | kOverflow;

std::uint32_t x87Flags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

// Only the failure flags matter, and they are clear after every calculation that
// succeeded, so they are cleared only when set: fnclex (let alone glibc's feclearexcept)
// costs more than a fee calculation.
void clearFailureFlags()
{
    if (x87Flags() & kFailures)
        asm volatile("fnclex" : : : "memory");
}

} // namespace

FloatingPointError invalidOperation()
{
    return FloatingPointError("Ungültige Gleitkommaoperation");
}

FpGuard::FpGuard()
{
    clearFailureFlags();
}

void FpGuard::check()
{
    const std::uint32_t raised = x87Flags();
    if (raised & kInvalid)
        throw invalidOperation();
    if (raised & kDivisionByZero)
        throw FloatingPointError("Gleitkommadivision durch Null");
    if (raised & kOverflow)
        throw FloatingPointError("Gleitkommaüberlauf");
}

} // namespace vemro

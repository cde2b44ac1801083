// SPDX-License-Identifier: MIT
#include "fp_guard.h"

#include <cstdint>

namespace vemro {
namespace {

// The exception flags, the same bits in the x87 status word and in MXCSR: invalid
// operation, denormal operand, division by zero, overflow, underflow, inexact result.
constexpr std::uint32_t kInvalid = 0x01, kDivisionByZero = 0x04, kOverflow = 0x08;
constexpr std::uint32_t kFailures = kInvalid | kDivisionByZero | kOverflow;

std::uint32_t x87Flags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

std::uint32_t sseFlags()
{
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    return mxcsr;
}

// Only the failure flags matter, and they are clear after every calculation that
// succeeded, so they are cleared only when set: rewriting the flags (glibc's
// feclearexcept, or even ldmxcsr followed by a read) costs more than a fee calculation.
void clearFailureFlags()
{
    if (x87Flags() & kFailures)
        asm volatile("fnclex" : : : "memory");
    if (std::uint32_t mxcsr = sseFlags(); mxcsr & kFailures) {
        mxcsr &= ~kFailures;
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
}

} // namespace

FpGuard::FpGuard()
{
    clearFailureFlags();
}

void FpGuard::check()
{
    const std::uint32_t raised = x87Flags() | sseFlags();
    if (raised & kInvalid)
        throw FloatingPointError("Ungültige Gleitkommaoperation");
    if (raised & kDivisionByZero)
        throw FloatingPointError("Gleitkommadivision durch Null");
    if (raised & kOverflow)
        throw FloatingPointError("Gleitkommaüberlauf");
}

} // namespace vemro

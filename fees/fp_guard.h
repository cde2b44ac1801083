// SPDX-License-Identifier: MIT
#pragma once

// Floating-point failure detection by the status flags of the x87 unit.
//
// Only for code that computes in long double alone: on x86-64 its arithmetic and its
// conversions from and to double all run on the x87 unit, so the x87 flags see every failure;
// its comparisons must be x87GreaterOrEqual below, which names the instruction. Each
// flag read waits for the unit to finish all work before it, which costs a quarter of a
// whole fee interpolation; the SSE flags (MXCSR) are therefore not read as well.
//
// Compilers move floating-point arithmetic across the flag reads and fold constant expressions at
// compile time, so flags alone are not enough at -O2. The pattern that holds: construct the
// guard (its flag access is a compiler barrier, so values read from memory after it are read
// after it), pass every input the compiler may already hold in a register through fence(),
// compute, pass every result that is used only after the check through fence(), then check()
// before storing anything.

#include <limits>
#include <stdexcept>

static_assert(std::numeric_limits<long double>::digits == 64,
              "VEMRO computes fees in the x87 80-bit extended format (64-bit significand); "
              "this target's long double is not that format");

namespace vemro {

// An invalid operation, a division of a nonzero value by zero or an overflow.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the compiler forget what it knows of `value`: it must be computed before this
// point and read again after it.
template <typename T> inline void fence(T& value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

// An ordered comparison on the x87 unit, written as the instruction itself: fcomi raises
// "invalid" for a NaN operand, quiet or signalling, and the guard must see that. Written as
// `>=` the compiler picks the instruction, and clang++ picks the non-signalling fucomi (or
// compares in SSE, whose flags the guard does not read), so a NaN would pass unseen. An
// unordered comparison is false, as in C++.
inline bool x87GreaterOrEqual(long double a, long double b)
{
    bool aboveOrEqual; // fcomi sets the carry flag for "below" and for "unordered"
    asm volatile("fcomi %%st(1), %%st" : "=@ccae"(aboveOrEqual) : "t"(a), "u"(b) : "cc");
    return aboveOrEqual;
}

// The failure of an ordered comparison with a NaN, for code that tests for the NaN itself
// instead of comparing on the x87 unit.
FloatingPointError invalidOperation();

class FpGuard {
public:
    // Clears the flags of earlier work (Qt's start-up leaves some set).
    FpGuard();
    // Raises FloatingPointError when an invalid operation, a division by zero or an
    // overflow happened since construction; underflow, inexact results and denormal
    // operands stay silent.
    void check();
};

} // namespace vemro

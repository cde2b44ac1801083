// SPDX-License-Identifier: MIT
#include "fp_guard.h"

#include <cfenv>

namespace vemro {

FpGuard::FpGuard()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void FpGuard::check()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        throw FloatingPointError("Ungültige Gleitkommaoperation");
    if (raised & FE_DIVBYZERO)
        throw FloatingPointError("Gleitkommadivision durch Null");
    if (raised & FE_OVERFLOW)
        throw FloatingPointError("Gleitkommaüberlauf");
}

} // namespace vemro

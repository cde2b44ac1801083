// SPDX-License-Identifier: MIT
// The fee calculation with the guard's code in the same translation unit, so that the
// compiler inlines the guard's flag reads, as link-time optimisation would. Compiled to
// assembly only, for check_guarded_code.sh.
#include "fees/fp_guard.cpp"
#include "fees/honorar.cpp"

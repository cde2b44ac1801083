#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the compiler's assembly of the fee calculation and checks that the floating-point
# failure guard sees all of its work: in the interpolation (the range check tests for a NaN
# itself and needs no guard), every x87 instruction that
# can raise a flag lies between the guard's construction and its check(s) (a compiler that
# moved a computation past the check would store a result the check never saw), and no SSE
# arithmetic or comparison appears at all (the guard reads only the x87 flags).
# Behaviour tests cannot see a fence that is missing where the compiler happens not to move
# anything today; this reads what the compiler made of each one.
# Usage: check_guarded_code.sh ASSEMBLY_FILE...
set -euo pipefail
for asm in "$@"; do
awk '
function report(msg) { print FILENAME ": " fn ": " msg ": " $0; bad = 1 }
{ sub(/[ \t]*#.*/, "") } # comments, the assembler markers of inline asm among them
# A function starts at its label; its cold clone (the throw paths) is not part of it.
/^_ZN5vemro14interpolateFee[A-Za-z0-9_]*:$/ { fn = $0; state = "before"; found[fn] = 1; next }
/^[A-Za-z_$][A-Za-z0-9_.$]*:$/ { fn = ""; next }
fn == "" || NF == 0 { next }
# The guard is a call, or where the compiler inlined it, its flag read.
/callq?[ \t]+_ZN5vemro7FpGuardC[12]Ev/ || $1 == "fnstsw" && state == "before" { state = "guarded"; guards[fn]++; next }
/callq?[ \t]+_ZN5vemro7FpGuard5checkEv/ || $1 == "fnstsw" && state == "guarded" { state = "after"; checks[fn]++; next }
# A compiler may copy the check into each branch: what follows a check up to the end of its
# block runs after it; the next block may again be reached from before the check.
state == "after" && $1 ~ /^(retq?|jmpq?)$/ { state = "guarded"; next }
{
    op = $1
    # Register moves and pops raise nothing; neither do the flag reads themselves.
    if (op ~ /^(fxch|fnstsw|fnclex|ffree|fincstp|fdecstp)$/) next
    if (op ~ /^(fld|fst|fstp)$/ && NF == 2 && $2 ~ /^%st(\([0-7]\))?$/) next
    if (op ~ /^f/) { # every other x87 instruction can raise a flag
        if (state != "guarded") report("x87 instruction outside the guarded stretch")
        next
    }
    if (op ~ /^v?(add|sub|mul|div|min|max|sqrt|u?comi|cmp)[sp][sd]$/ || op ~ /^v?cvt/)
        report("SSE floating-point instruction, whose flags the guard does not read")
}
END {
    n = 0
    for (f in found) { n++; if (guards[f] != 1 || checks[f] < 1) { print f ": expected one guard and a check"; bad = 1 } }
    if (n != 1) { print FILENAME ": expected interpolateFee, found " n; bad = 1 }
    exit bad
}' "$asm"
echo "guarded code checked: $asm"
done

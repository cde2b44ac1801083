#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The windows of the Windows build at 96, 144 and 192 dpi (Windows' 100, 150 and 200 %, the
# prefix's LogPixels): the window tests that measure each control's text against its control
# and each window against the scaling rule (and the statement window's test of its texts),
# run at each density. The prefix is given back its 96 dpi at the end.
# Usage: high_density.sh TEXT_FITS_TEST_EXE STATEMENT_WINDOW_TEST_EXE
set -euo pipefail
test_exe=$(realpath "$1") statement_test_exe=$(realpath "$2")
# A screen that holds the windows at 200 %.
export VEMRO_X_SCREEN=2560x1600x24
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
cp "$test_exe" "$statement_test_exe" "$work/"
at_exit wine_dpi 96
for dpi in 96 144 192; do
    wine_dpi "$dpi"
    # A window test is a program without a console: its report goes to a file.
    for run in "${test_exe##*/}" "${statement_test_exe##*/} textsAreWhole"; do
        read -ra command <<<"$run"
        rm -f "$work/report.txt"
        (cd "$work" && timeout 120 wine "./${command[0]}" "${command[@]:1}" -o report.txt,txt) >/dev/null 2>&1 || true
        grep -q "^Totals: .*, 0 failed" "$work/report.txt" 2>/dev/null ||
            fail "${command[0]} at $dpi dpi: $(grep -aE 'FAIL|Actual|Expected' "$work/report.txt" 2>/dev/null | head -n 8 || echo 'no report')"
    done
done
finish

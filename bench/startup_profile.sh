#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where start-up goes, in instructions (callgrind), for VEMRO beside the window with one
# line of text: the totals to the window's first paint, the instructions spent in each
# library (own code only) side by side, and VEMRO's heaviest calls with what they call.
# Instruction counts do not vary with the machine's load, unlike bench/startup.sh's times.
# Usage: bench/startup_profile.sh   (after a release build; needs valgrind)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }

# shellcheck source=../scripts/lib/x_session.sh
. "$root/scripts/lib/x_session.sh"
start_x_server
export QT_QPA_PLATFORM=xcb
cp "$build/data/Vemro.dat" "$work/"

profile() { # name caption command… → $work/name.out, the profile up to the first paint
    local name=$1 caption=$2
    shift 2
    (cd "$work" && exec valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p.out" "$@") \
        >"$work/$name.log" 2>&1 &
    local pid=$!
    timeout 120 xdotool search --sync --onlyvisible --name "$caption" >/dev/null
    sleep 2 # the first paint
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    mv "$work/$name.$pid.out" "$work/$name.out"
}
profile vemro '^VEMRO$' "$build/app/vemro"
profile text '^Minimal$' "$build/bench/minimal_window" text

total() { awk '/^totals:/ {print $2}' "$1"; }
by_library() { # profile → "instructions library" for each library's own code
    callgrind_annotate --inclusive=no --threshold=100 "$1" 2>/dev/null |
        awk '/\[.*\]$/ {n = $1; gsub(",", "", n); sum[$NF] += n} END {for (l in sum) print sum[l], l}'
}
vemro=$(total "$work/vemro.out") text=$(total "$work/text.out")
printf 'instructions to the first paint: vemro %d M, one-label window %d M, ratio %.2f\n\n' \
    $((vemro / 1000000)) $((text / 1000000)) "$(awk -v a="$vemro" -v b="$text" 'BEGIN {print a / b}')"

echo "own instructions by library (M): vemro, one-label window, difference"
join -1 2 -2 2 -a 1 -a 2 -e 0 -o 0,1.1,2.1 <(by_library "$work/vemro.out" | sort -k2) \
    <(by_library "$work/text.out" | sort -k2) |
    awk '{printf "%8.1f %8.1f %8.1f  %s\n", $2 / 1e6, $3 / 1e6, ($2 - $3) / 1e6, $1}' | sort -k3 -gr | head -n 12
by_library "$work/vemro.out" | awk '/app\/vemro\]$/ {printf "VEMRO'"'"'s own code: %.2f M\n", $1 / 1e6}'

echo
echo "vemro, heaviest calls (inclusive)"
callgrind_annotate --inclusive=yes "$work/vemro.out" 2>/dev/null |
    grep -E '^ *[0-9,]+ \(' | grep -v -E 'PROGRAM TOTALS|\?\?\?:0x|below main|libc_start|_dl_start|dl_main' |
    head -n 40 | cut -c1-150

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The first keystroke's handler run after start-up (cold caches) beside the toolkit's floor
# for the same first texts, as medians over several processes, offscreen.
# Usage: bench/first_keystroke.sh [RUNS]   (after a release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
runs=${1:-15}
# shellcheck source=../scripts/lib/work_folder.sh
. "$root/scripts/lib/work_folder.sh"
cp "$build/data/Vemro.dat" "$work/"
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
for mode in handler floor; do
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2046 # one argument more, or none
        (cd "$work" && "$build/bench/first_keystroke" $([ "$mode" = floor ] && echo floor)) 2>/dev/null
    done | median >"$work/$mode"
done
handler=$(cat "$work/handler") floor=$(cat "$work/floor")
printf 'first AnKostEDChange run %6s µs   floor (first setText pair) %6s µs   ratio %s   (medians of %d runs)\n' \
    "$handler" "$floor" "$(awk -v a="$handler" -v b="$floor" 'BEGIN {printf "%.2f", a / b}')" "$runs"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (process start to its window being mapped on the X server) and peak
# memory (VmHWM) of VEMRO and VEMRO Honorarermittlung beside the smallest Qt Widgets window, over several runs, under
# Xvfb. Usage: bench/startup.sh [RUNS]   (after a release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
runs=${1:-10}

# shellcheck source=../scripts/lib/x_session.sh
. "$root/scripts/lib/x_session.sh"

start_x_server
export QT_QPA_PLATFORM=xcb
cp "$build/data/Vemro.dat" "$work/"

# Stamps every top-level window mapped on the display with the time it was seen.
xev -root -event substructure 2>/dev/null | while read -r line; do
    case $line in MapNotify*) date +%s%N >>"$work/maps" ;; esac
done &
pids+=($!)
sleep 0.5

measure() { # command… → "milliseconds kilobytes"
    : >"$work/maps"
    local start pid mapped
    start=$(date +%s%N)
    (cd "$work" && exec "$@") >/dev/null 2>&1 &
    pid=$!
    retry 5 test -s "$work/maps" || true
    mapped=$(head -n1 "$work/maps")
    sleep 0.5
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (mapped - start) / 1000000 )) $peak"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# VEMRO, VEMRO Honorarermittlung, the empty window the goals are set against, and a window
# with one line of text, taken in turns so that the shared machine's changing load falls on
# all alike.
programs=(vemro vemro-honorar minimal minimal-text)
measure_program() {
    case $1 in
    vemro) measure "$build/app/vemro" ;;
    vemro-honorar) measure "$build/app/vemro-honorar" ;;
    minimal) measure "$build/bench/minimal_window" ;;
    minimal-text) measure "$build/bench/minimal_window" text ;;
    esac
}
for program in "${programs[@]}"; do
    : >"$work/$program"
    measure_program "$program" >/dev/null # warm the caches
done
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        measure_program "$program" >>"$work/$program"
    done
done
for program in "${programs[@]}"; do
    printf '%-13s start-up %6s ms   peak memory %7s kB   (median of %d runs)\n' "$program" \
        "$(cut -d' ' -f1 "$work/$program" | median)" "$(cut -d' ' -f2 "$work/$program" | median)" "$runs"
done

# The statement's window against VEMRO's (the goal: within 1.5×).
printf 'vemro-honorar / vemro   start-up %s×   peak memory %s×\n' \
    "$(ratio "$(cut -d' ' -f1 "$work/vemro-honorar" | median)" "$(cut -d' ' -f1 "$work/vemro" | median)")" \
    "$(ratio "$(cut -d' ' -f2 "$work/vemro-honorar" | median)" "$(cut -d' ' -f2 "$work/vemro" | median)")"
# VEMRO against each floor: the empty window and the window with one line of text.
for floor in minimal minimal-text; do
    printf 'vemro / %-13s start-up %s×   peak memory %s×\n' "$floor" \
        "$(ratio "$(cut -d' ' -f1 "$work/vemro" | median)" "$(cut -d' ' -f1 "$work/$floor" | median)")" \
        "$(ratio "$(cut -d' ' -f2 "$work/vemro" | median)" "$(cut -d' ' -f2 "$work/$floor" | median)")"
done

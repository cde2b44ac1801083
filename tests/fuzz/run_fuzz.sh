#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the number-text fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded number of inputs.
# Usage: run_fuzz.sh SOURCE_DIR WORK_DIR RUNS
set -euo pipefail
src=$1 work=$2 runs=$3
mkdir -p "$work/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$src/fees" "$src/fees/number_text.cpp" "$src/fees/fp_guard.cpp" \
    "$src/tests/fuzz/number_text_fuzz.cpp" -o "$work/number_text_fuzz"
# Seeds: typical costs texts in the German separator set.
printf '\x00325000' >"$work/corpus/plain"
printf '\x001.234.567,891' >"$work/corpus/grouped"
printf '\x00  -1,5E-3  ' >"$work/corpus/exponent"
printf '\x011e400' >"$work/corpus/huge"
"$work/number_text_fuzz" -runs="$runs" -max_len=256 -seed=1 "$work/corpus"

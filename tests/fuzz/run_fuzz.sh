#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded number of inputs: the number text,
# and the data tool's readers (data file and CSV, with their round trip).
# Usage: run_fuzz.sh SOURCE_DIR WORK_DIR RUNS
set -euo pipefail
src=$1 work=$2 runs=$3
mkdir -p "$work/corpus" "$work/readers-corpus"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$src/fees" -I"$src/tools")
clang++ "${flags[@]}" "$src/fees/number_text.cpp" "$src/fees/fp_guard.cpp" \
    "$src/tests/fuzz/number_text_fuzz.cpp" -o "$work/number_text_fuzz"
clang++ "${flags[@]}" "$src/fees/tabelle.cpp" "$src/fees/data_file_posix.cpp" "$src/fees/in_out_error.cpp" \
    "$src/tools/table_csv.cpp" "$src/tools/quoted_text.cpp" "$src/tools/line_reader.cpp" "$src/fees/data_file_layout.cpp" \
    "$src/tests/fuzz/table_readers_fuzz.cpp" -o "$work/table_readers_fuzz"
# Seeds: typical costs texts in the German separator set.
printf '\x00325000' >"$work/corpus/plain"
printf '\x001.234.567,891' >"$work/corpus/grouped"
printf '\x00  -1,5E-3  ' >"$work/corpus/exponent"
printf '\x011e400' >"$work/corpus/huge"
"$work/number_text_fuzz" -runs="$runs" -max_len=256 -seed=1 "$work/corpus"

# Seeds: the bundled CSV tables, all four and one alone, and a data file of zeros. Each
# input goes through the file system several times: a thirtieth of the runs.
cat "$src"/data/tabelle*.csv >"$work/readers-corpus/all-tables.csv"
cp "$src/data/tabelle3-paragraph83-schallschutz.csv" "$work/readers-corpus/table3.csv"
head -c 7216 /dev/zero >"$work/readers-corpus/zeros.dat"
"$work/table_readers_fuzz" -runs=$((runs / 30)) -max_len=24000 -seed=1 "$work/readers-corpus"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tables VEMRO brings hold their sources cell for cell: the bundled Vemro.dat, dumped, is
# its CSV files' rows as written (without their comments), and the data tool finds nothing
# wrong with it; each built-in edition, dumped, is its folder's files, each row after its
# service's word.
# Usage: bundled_tables.sh VEMRO_DATA VEMRO_DAT EDITIONS_FOLDER SOURCE_CSV…
set -euo pipefail
tool=$1 data=$2 editions=$3
shift 3
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
differs() { # EXPECTED GOT: the first lines where they part
    diff <(echo "$1") <(echo "$2") | head -n 5
}
expected=$({ head -n 1 < <(grep -v '^#' "$1"); grep -hv '^#' "$@" | grep -v '^tabelle,'; })
dumped=$("$tool" dump "$data") || fail "dump failed"
[ "$dumped" = "$expected" ] || fail "the bundled tables differ from their sources: $(differs "$expected" "$dumped")"
"$tool" check "$data" >/dev/null || fail "check finds fault with the bundled tables: $("$tool" check "$data" 2>&1 | head -n 5)"
for year in 2021 2013 2009; do
    expected=$(
        echo "leistung,kosten,z1_von,z1_bis,z2_von,z2_bis,z3_von,z3_bis,z4_von,z4_bis,z5_von,z5_bis"
        for service in gebaeude tragwerk waermeschutz bauakustik; do
            awk -F, -v service="$service" 'NR > 1 { printf "%s", service; for (i = 1; i <= 11; i++) printf ",%s", $i; print "" }' \
                "$editions/$year/$service.csv"
        done
    )
    dumped=$("$tool" dump --fassung "$year") || fail "dump --fassung $year failed"
    [ "$dumped" = "$expected" ] || fail "the built-in edition $year differs from its files: $(differs "$expected" "$dumped")"
done
finish

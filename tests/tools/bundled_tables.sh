#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bundled Vemro.dat holds its sources cell for cell: dumped, it is their rows as written
# (without their comments), and the data tool finds nothing wrong with it.
# Usage: bundled_tables.sh VEMRO_DATA VEMRO_DAT SOURCE_CSV…
set -euo pipefail
tool=$1 data=$2
shift 2
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
expected=$({ head -n 1 < <(grep -v '^#' "$1"); grep -hv '^#' "$@" | grep -v '^tabelle,'; })
dumped=$("$tool" dump "$data") || fail "dump failed"
[ "$dumped" = "$expected" ] || fail "the bundled tables differ from their sources: $(diff <(echo "$expected") <(echo "$dumped") | head -n 5)"
"$tool" check "$data" >/dev/null || fail "check finds fault with the bundled tables: $("$tool" check "$data" 2>&1 | head -n 5)"
finish

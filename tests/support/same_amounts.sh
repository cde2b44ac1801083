#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whether a PDF shows every amount ("1.234,56 €") of a text as often as the text names it:
# the statement's PDF against `vemro-data explain` for the same call. Names each one missing.
# Usage: same_amounts.sh EXPLAINED.txt STATEMENT.pdf
set -euo pipefail
amounts() { grep -o '[0-9][0-9.,]* €' | sort | uniq -c; }
wanted=$(amounts <"$1")
found=$(pdftotext -layout "$2" - | amounts)
[ -n "$wanted" ] || { echo "no amounts in $1"; exit 1; }
missing=0
while read -r count amount; do
    have=$(awk -v a="$amount" '{ n = $1; $1 = ""; sub(/^ /, ""); if ($0 == a) print n }' <<<"$found")
    if [ "${have:-0}" -lt "$count" ]; then
        echo "\"$amount\" ${count}× in $1, ${have:-0}× in the PDF"
        missing=1
    fi
done <<<"$wanted"
exit $missing

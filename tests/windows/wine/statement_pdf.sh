#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vemro-honorar.exe --pdf under Wine: the statement's PDF shows every amount that
# vemro-data.exe explain prints for the same call, on A4 with its fonts embedded; without a
# fee explain's message and exit 1, and no PDF; the console program vemro-honorar.com the
# same, with its messages on the console's standard error.
# Usage: statement_pdf.sh VEMRO_HONORAR_EXE VEMRO_HONORAR_COM VEMRO_DATA_EXE VEMRO_DAT
set -euo pipefail
honorar=$(realpath "$1") console=$(realpath "$2") tool=$(realpath "$3") data=$(realpath "$4")
same_amounts=$(cd "$(dirname "$0")/../../support" && pwd)/same_amounts.sh
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
cd "$work"
cp "$data" Vemro.dat
for call in "16 III Mittelsatz 500000 --umbau 20 --nebenkosten 5% --ust 19" \
    "65 IV Viertelsatz 1234567 --leistungen 2-6 --anteil 5=40 --nebenkosten 1500 --ust 7"; do
    read -ra args <<<"$call"
    timeout 60 wine "$tool" explain Vemro.dat "${args[@]}" >explained.txt 2>err.txt || fail "explain $call: $(cat err.txt)"
    rm -f out.pdf
    timeout 60 wine "$honorar" --pdf out.pdf "${args[@]}" 2>err.txt || fail "--pdf $call: $(cat err.txt)"
    [ -s out.pdf ] || { fail "--pdf $call wrote no PDF"; continue; }
    bash "$same_amounts" explained.txt out.pdf >missing.txt || fail "$call: $(cat missing.txt)"
    pdfinfo out.pdf | grep -q '(A4)' || fail "$call: not A4"
    pdffonts out.pdf | tail -n +3 | awk '$(NF - 4) != "yes" { bad = 1 } END { exit bad }' ||
        fail "$call: a font not embedded: $(pdffonts out.pdf)"
    pdftotext out.pdf - | grep -q 'Beispielwerte – keine amtlichen Honorartafeln' || fail "$call: no samples' notice"
done
for program in "$honorar" "$console"; do
    rm -f none.pdf
    set +e
    timeout 60 wine "$program" --pdf none.pdf 65 II Mindestsatz 10 2>err.txt
    status=$?
    set -e
    [ $status -eq 1 ] || fail "${program##*/}: costs below the table: exit $status, not 1"
    tr -d '\r' <err.txt | grep -q 'Anrechenbare Kosten ausserhalb des Tabellenbereichs !' ||
        fail "${program##*/}: costs below the table: \"$(cat err.txt)\""
    [ -e none.pdf ] && fail "${program##*/}: costs below the table: a PDF was written"
done
# The console program is one: a window program is not waited for in cmd.
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem.*(\(.*\))$/\1/p'; }
[ "$(subsystem "$console")" = "Windows CUI" ] || fail "vemro-honorar.com is no console program: $(subsystem "$console")"
[ "$(subsystem "$honorar")" = "Windows GUI" ] || fail "vemro-honorar.exe is no window program: $(subsystem "$honorar")"
check_home_unchanged
finish

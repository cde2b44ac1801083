#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vemro-data.exe under Wine as a German Windows user meets it: file names outside code page
# 1252 for check, build -o and import (read as UTF-16 from the command line, opened by
# their UTF-16 names), UTF-8 in a pipe, and on a console (a terminal, through Wine's console)
# the same text shown right, not as the console code page's "f├╝r"; names beyond MAX_PATH.
# Usage: data_tool.sh VEMRO_DATA_EXE VEMRO_DAT SAMPLE_CSV_DIR IMPORT_PAGE
set -euo pipefail
tool=$(realpath "$1") data=$(realpath "$2") samples=$(realpath "$3") page=$(realpath "$4")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
cd "$work"
folder='Müller–Łódź'
mkdir "$folder"
cp "$samples"/tabelle1-*.csv "$folder/Tafel 1 – Łódź.csv"
run() { timeout 60 wine "$tool" "$@" 2>err.txt; }

run build "$folder/Tafel 1 – Łódź.csv" "$samples"/tabelle2-*.csv "$samples"/tabelle3-*.csv "$samples"/tabelle4-*.csv \
    -o "$folder/Łódź–Tafeln.dat" >out.txt || fail "build: $(cat err.txt)"
cmp -s "$folder/Łódź–Tafeln.dat" "$data" || fail "build -o wrote no Łódź–Tafeln.dat with the sample tables"
run check "$folder/Łódź–Tafeln.dat" >out.txt || fail "check: $(cat err.txt)"
grep -q "Łódź–Tafeln.dat: in Ordnung (902 Werte)" out.txt || fail "check reports \"$(cat out.txt)\" in the pipe"
# import reads a page (its first byte picks the fuzz target's table: dropped) into a CSV.
tail -c +2 "$page" >"$folder/Seite – Łódź.txt"
run import --table 2 "$folder/Seite – Łódź.txt" -o "$folder/Tafel 2 – Łódź.csv" >out.txt ||
    fail "import: $(cat err.txt) $(cat out.txt)"
head -n 1 "$folder/Tafel 2 – Łódź.csv" 2>/dev/null | grep -q '^tabelle,kosten' || fail "import wrote no Tafel 2 – Łódź.csv"
# A message naming a missing file, through a pipe: UTF-8.
run check "$folder/fehlt – Łódź.dat" >out.txt && fail "check of a missing file succeeded"
grep -q "fehlt – Łódź.dat: Datei nicht gefunden" err.txt || fail "the message in the pipe is \"$(cat err.txt)\""

# Standard output that is an input is refused before anything is written, whatever name
# reaches the file: appended to, or opened for reading and writing.
run dump "$data" >all.csv || fail "dump: $(cat err.txt)"
cp all.csv all.orig && cp "$data" V.dat
# shellcheck disable=SC2094 # the output appended to the input is what is tried
run build all.csv -o - >>all.csv && fail "build -o - >> its input succeeded"
grep -q "Standardausgabe: ist zugleich die Eingabe all.csv; nichts geschrieben" err.txt ||
    fail "build -o - >> its input: \"$(cat err.txt)\""
cmp -s all.csv all.orig || fail "build -o - appended to its input"
run dump V.dat 1<>V.dat && fail "dump into its input succeeded"
cmp -s V.dat "$data" || fail "dump wrote over its input"

# A replaced file keeps what the user gave it (here its hidden attribute, as its access rights
# and creation time); a new file is a plain one.
cp "$data" kept.dat
timeout 60 wine cmd /c attrib +h kept.dat >/dev/null 2>&1
run build "$samples"/tabelle*.csv -o kept.dat >out.txt || fail "build over a hidden file: $(cat err.txt)"
cmp -s kept.dat "$data" || fail "build over a hidden file wrote no tables"
timeout 60 wine cmd /c attrib kept.dat 2>/dev/null | tr -d '\r' | grep -q '^ *A\? *H' ||
    fail "the replaced file lost its attributes: $(timeout 60 wine cmd /c attrib kept.dat 2>/dev/null)"
compgen -G ".vemro-data-*" >/dev/null && fail "a temporary file left beside kept.dat"

# Outputs that are no file name their reason: a device (by its name, never opened: AUX is a
# serial port), a folder, a name with ".." in the extended-length form.
for device in AUX CON 'CONIN$' aux.dat; do
    run build "$samples"/tabelle*.csv -o "$device" >out.txt && fail "build -o $device succeeded"
    grep -q "^vemro-data: $device: kann nicht geschrieben werden (ist ein Gerät)\$" err.txt ||
        fail "-o $device: \"$(cat err.txt)\""
done
run build "$samples"/tabelle*.csv -o 'C:' >out.txt && fail "build -o C: succeeded"
grep -q "kann nicht geschrieben werden (ist ein Ordner)" err.txt || fail "-o C:: \"$(cat err.txt)\""
mkdir -p sub
# shellcheck disable=SC1003 # a Windows path: its backslashes stand as they are
run build "$samples"/tabelle*.csv -o '\\?\'"$(winepath -w "$PWD" 2>/dev/null)"'\sub\..\q5.dat' >out.txt &&
    fail "an extended-length name with .. succeeded"
grep -q "kann nicht geschrieben werden (ungültiger Name)" err.txt || fail "\\\\?\\…\\..: \"$(cat err.txt)\""

# Deeper than MAX_PATH (260 characters): five folders of 60, then out.dat; written, and
# nothing left beside it. A missing folder is named as such, with the backslashes as written.
deep=$(printf 'd%.0s' $(seq 60))
long="$deep\\$deep\\$deep\\$deep\\$deep"
mkdir -p "${long//\\//}"
run build "$samples"/tabelle*.csv -o "$long\\out.dat" >out.txt || fail "build into a long path: $(cat err.txt)"
cmp -s "${long//\\//}/out.dat" "$data" || fail "build into a long path wrote no out.dat with the sample tables"
# shellcheck disable=SC2012 # the names are known
[ "$(ls -A "${long//\\//}")" = out.dat ] || fail "beside the long path's out.dat: $(ls -A "${long//\\//}" | tr '\n' ' ')"
run check "$long\\out.dat" >out.txt || fail "check of a long path: $(cat err.txt)"
run build "$samples"/tabelle*.csv -o 'fehlt\Tafeln.dat' >out.txt && fail "build into a missing folder succeeded"
grep -q '^vemro-data: fehlt\\Tafeln.dat: kann nicht geschrieben werden (Ordner nicht gefunden)$' err.txt ||
    fail "a missing folder: \"$(cat err.txt)\""

# On a console: the usage text (standard error) through Wine's console on a terminal, its
# cursor escapes taken out. Bytes written to the console as they are would show in its code
# page (as "fÃ¼r" here, "f├╝r" in a German cmd).
console=$(script -qec "timeout 60 wine '$tool'" /dev/null 2>&1 | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r' || true)
grep -q "(DATEI - für die Standardeingabe)" <<<"$console" ||
    fail "the console shows \"$(grep Standardeingabe <<<"$console" | tail -n 1)\", not \"für die Standardeingabe\""

check_home_unchanged
finish

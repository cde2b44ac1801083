#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# VEMRO Honorarermittlung's --pdf read back with pdftotext: for each call every amount that
# `vemro-data explain` prints for it stands in the PDF, on A4 pages, with every font
# embedded; the samples' notice only on the samples; no PDF where explain finds no fee
# (exit 1, explain's message), and none for a bad call (exit 2).
# Usage: statement_pdf.sh VEMRO_HONORAR VEMRO_DATA FIXTURE_DATA_FILE SAMPLES.dat EXAMPLE.honorar
set -euo pipefail
honorar=$(realpath "$1") data=$(realpath "$2") fixture_data_file=$(realpath "$3") samples=$(realpath "$4")
example=$(realpath "$5")
same_amounts=$(cd "$(dirname "$0")/../support" && pwd)/same_amounts.sh
work=${VEMRO_TEST_WORK:?}
rm -rf "$work" && mkdir -p "$work/samples" "$work/fixture" && cd "$work"
cp "$samples" samples/Vemro.dat
"$fixture_data_file" "$samples" fixture/Vemro.dat
# The user's settings (the office, the recent files) are the test's own, not the user's.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/settings
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

calls=(
    "16 III Mittelsatz 500000 --umbau 20 --nebenkosten 5% --ust 19"
    "16 2 Vollsatz 250000 --raumbildende-ausbauten --leistungen 1-5,8"
    "65 IV Viertelsatz 1234567.89 --leistungen 2-6 --anteil 5=40 --nebenkosten 1500 --ust 7"
    "78 I Mindestsatz 300000"
    "83 V Höchstsatz 800000 --umbau 33.33 --ust 19"
)
for folder in samples fixture; do
    for call in "${calls[@]}"; do
        read -ra args <<<"$call"
        (cd "$folder" && "$data" explain Vemro.dat "${args[@]}") >explained.txt || { fail "$folder: explain $call"; continue; }
        rm -f "$folder/out.pdf"
        (cd "$folder" && "$honorar" --pdf out.pdf "${args[@]}") 2>honorar.log || { fail "$folder: --pdf $call: $(cat honorar.log)"; continue; }
        pdftotext -layout "$folder/out.pdf" shown.txt
        # Every amount explain names, as often as it names it (the path's and the statement's).
        bash "$same_amounts" explained.txt "$folder/out.pdf" >missing.txt || fail "$folder: $call: $(cat missing.txt)"
        grep -q '^ *Honorarermittlung' shown.txt || fail "$folder: $call: no title"
        # The data file's words (which table, which row) are explain's, not a client's.
        grep -qE 'Zeile [0-9]+:|\(Tabelle [0-9]\)' shown.txt && fail "$folder: $call: the data file's words on the page"
        pdfinfo "$folder/out.pdf" | grep -q '^Page size: *595\(\.[0-9]*\)\? x 842\(\.[0-9]*\)\? pts (A4)' ||
            fail "$folder: $call: not A4: $(pdfinfo "$folder/out.pdf" | grep 'Page size')"
        fonts=$(pdffonts "$folder/out.pdf" | tail -n +3)
        [ -n "$fonts" ] && ! awk '{ if ($(NF - 4) != "yes") exit 1 }' <<<"$fonts" && fail "$folder: $call: a font not embedded: $fonts"
        [ -n "$fonts" ] || fail "$folder: $call: no fonts"
        notices=$(grep -c 'Beispielwerte – keine amtlichen Honorartafeln' shown.txt || true)
        if [ "$folder" = samples ]; then
            [ "$notices" -ge 1 ] || fail "samples: $call: no samples' notice"
        else
            [ "$notices" -eq 0 ] || fail "fixture: $call: the samples' notice on tables that are not the samples"
        fi
    done
done

cd samples
# No fee: explain's message, exit 1, nothing written.
set +e
"$honorar" --pdf none.pdf 65 II Mindestsatz 10 2>err.txt
status=$?
set -e
[ $status -eq 1 ] || fail "costs below the table: exit $status, not 1"
grep -q 'Anrechenbare Kosten ausserhalb des Tabellenbereichs !' err.txt || fail "costs below the table: $(cat err.txt)"
[ -e none.pdf ] && fail "costs below the table: a PDF was written"
# Bad calls: exit 2 and a reason; the data file is never the output.
sum=$(md5sum Vemro.dat)
while IFS='|' read -r why expected args; do
    read -ra argv <<<"$args"
    set +e
    "$honorar" "${argv[@]}" 2>err.txt >/dev/null
    status=$?
    set -e
    [ $status -eq 2 ] || fail "$why: exit $status, not 2"
    grep -q -- "$expected" err.txt || fail "$why: \"$(cat err.txt)\" says nothing of \"$expected\""
done <<'CASES'
a zone that is none|Honorarzone|--pdf x.pdf 65 VI Mindestsatz 50000
too few arguments|zu wenige Argumente|--pdf x.pdf 65 II Mindestsatz
a share over 100 %|100 %|--pdf x.pdf 65 II Mindestsatz 50000 --umbau 150
an option not known|--zuschlag|--pdf x.pdf 65 II Mindestsatz 50000 --zuschlag 5
an argument not known|unbekanntes Argument|--drucken
the data file as the output|Vemro.dat|--pdf Vemro.dat 65 II Mindestsatz 50000
CASES
[ "$(md5sum Vemro.dat)" = "$sum" ] || fail "the data file was changed"
[ -e x.pdf ] && fail "a bad call wrote a PDF"
# A PDF goes only where nothing else is lost: over an old PDF, never over another file or a
# write-protected one.
"$data" dump Vemro.dat >tafeln.csv
cp Vemro.dat sicherung.dat
"$honorar" --pdf alt.pdf 65 II Mindestsatz 50000 && "$honorar" --pdf alt.pdf 65 II Mindestsatz 60000 ||
    fail "a PDF was not written over an old one"
cp alt.pdf geschuetzt.pdf && chmod 0444 geschuetzt.pdf
while IFS='|' read -r file why; do
    before=$(md5sum "$file")
    set +e
    "$honorar" --pdf "$file" 65 II Mindestsatz 50000 2>err.txt
    status=$?
    set -e
    [ $status -eq 2 ] && grep -qF "$file: $why" err.txt || fail "--pdf $file: exit $status, \"$(cat err.txt)\""
    [ "$(md5sum "$file")" = "$before" ] || fail "--pdf wrote over $file"
done <<'FILES'
tafeln.csv|ist keine PDF-Datei und wird nicht überschrieben
sicherung.dat|ist keine PDF-Datei und wird nicht überschrieben
geschuetzt.pdf|ist schreibgeschützt und wird nicht überschrieben
FILES
# A file-size limit too small for the PDF: the old one stays, the write's failure is said,
# no temporary file is left (its signal at the default that would end the program unsaid).
before=$(md5sum alt.pdf)
set +e
bash -c 'ulimit -f 8; trap - XFSZ; exec "$@"' _ "$honorar" --pdf alt.pdf --fassung 2021 gebaeude III 0 325000 \
    --ust 19 2>err.txt
status=$?
set -e
[ $status -eq 2 ] && grep -qF "alt.pdf: kann nicht geschrieben werden (Datei zu groß)" err.txt ||
    fail "--pdf beyond a file-size limit: exit $status, \"$(cat err.txt)\""
[ "$(md5sum alt.pdf)" = "$before" ] || fail "the old PDF changed"
compgen -G '.vemro-honorar-*' >/dev/null && fail "a temporary file was left: $(echo .vemro-honorar-*)"
mkdir -p ../empty && cd ../empty
set +e
"$honorar" --pdf x.pdf 65 II Mindestsatz 50000 2>err.txt
status=$?
set -e
[ $status -eq 2 ] && grep -qF "vemro-honorar: Vemro.dat: Datei nicht gefunden (gesucht in $PWD)" err.txt ||
    fail "no Vemro.dat: exit $status, \"$(cat err.txt)\""
# Without a display, whatever the environment names, and its version.
set +e
QT_QPA_PLATFORM='' "$honorar" --pdf nodisplay.pdf --fassung 2021 gebaeude 3 0 300000 2>err.txt
status=$?
set -e
[ $status -eq 0 ] && [ -s nodisplay.pdf ] || fail "--pdf with QT_QPA_PLATFORM empty: exit $status, $(cat err.txt)"
"$honorar" --version | grep -qx 'vemro-honorar [0-9][0-9.]*' || fail "--version: $("$honorar" --version)"
# Terms that cannot be are refused before the tables are looked for.
set +e
"$honorar" --pdf x.pdf 65 II Mindestsatz 50000 --anteil 5=120 2>err.txt
status=$?
set -e
[ $status -eq 2 ] && grep -q 'Der Anteil der Leistungsphase 5 muss zwischen 0 und 100 % liegen' err.txt ||
    fail "no Vemro.dat, a share of 120 %: exit $status, \"$(cat err.txt)\""
# A phase list beyond the ninth phase is refused by its number, before anything is built.
for list in 2147483647 2147483600-2147483647; do
    set +e
    "$honorar" --pdf x.pdf --fassung 2021 gebaeude III 0 325000 --leistungen "$list" 2>err.txt
    status=$?
    set -e
    [ $status -eq 2 ] && grep -q 'Leistungsphase 2147483647 gibt es nicht (1 bis 9)' err.txt ||
        fail "--leistungen $list: exit $status, \"$(cat err.txt)\""
done

# The page: a letter's, the text from 25 mm on the left (71 pt) and below the address field
# (99 mm, 280 pt), "Seite n von m", the same layout whatever the screen.
"$honorar" --pdf page.pdf --fassung 2021 gebaeude III 30% 300000 --ust 19 --umbau 20
pdftotext -bbox page.pdf - | grep -v '<meta\|<title' >page96.txt
grep -q '<word xMin="7[01]\.[0-9]*" yMin="2[78][0-9]\.[0-9]*" [^>]*>Honorarermittlung</word>' page96.txt ||
    fail "the title is not where a letter's text begins: $(grep -m1 Honorarermittlung page96.txt)"
pdftotext -layout page.pdf - | grep -q 'Seite 1 von 2$' || fail "no \"Seite 1 von 2\" at the page's foot"
QT_FONT_DPI=192 "$honorar" --pdf page192.pdf --fassung 2021 gebaeude III 30% 300000 --ust 19 --umbau 20
pdftotext -bbox page192.pdf - | grep -v '<meta\|<title' >page192.txt
cmp -s page96.txt page192.txt || fail "the page is laid out otherwise at 192 dpi: $(diff page96.txt page192.txt | head -n 3)"

# The built-in editions need no data file: the same amounts as explain --fassung.
for call in "2021 gebaeude III 30% 300000 --ust 19" "2013 innenraeume 2 Mindestsatz 500000 --umbau 50" \
    "2009 tragwerk 5 4 1000000 --leistungen 1-5" "2021 bauakustik III 2 800000"; do
    read -ra args <<<"$call"
    "$data" explain --fassung "${args[@]}" >explained.txt || { fail "explain --fassung $call"; continue; }
    rm -f out.pdf
    "$honorar" --pdf out.pdf --fassung "${args[@]}" 2>honorar.log || { fail "--pdf --fassung $call: $(cat honorar.log)"; continue; }
    bash "$same_amounts" explained.txt out.pdf >missing.txt || fail "--fassung $call: $(cat missing.txt)"
    pdftotext -layout out.pdf shown.txt
    grep -q "Fassung ${args[0]}, " shown.txt || fail "--fassung $call: the edition is not named"
    grep -q 'Beispielwerte' shown.txt && fail "--fassung $call: the samples' notice"
done
set +e
"$honorar" --pdf x.pdf --fassung 2021 gebaeude 3 0 30000 --umbau 40 2>err.txt
status=$?
set -e
[ $status -eq 2 ] && grep -q 'Umbauzuschlag über dem Höchstwert der Fassung 2021 für Gebäude: 33 %' err.txt ||
    fail "--fassung, a surcharge over the maximum: exit $status, \"$(cat err.txt)\""
[ -e x.pdf ] && fail "a refused call wrote a PDF"

# A saved statement: the example, an Abschlagsrechnung, is a letter with the office (from the
# user's settings), the client's address, the invoice's numbers, the phases with what was
# performed, the payments on account and what is due; its calculation path is explain's, and
# its sums are those worked by hand: phases 1–4 in full, 60 % of 5 (agreed 22.5 %), 25 % of 6:
# 65,030.51 €, 20 % surcharge 13,006.10 €, a special service 4,800.00 € and 6.5 h × 95.00 €,
# expenses 412.60 + 238.40 €: net 84,105.11 €, VAT 15,979.97 €; paid 23,800 € and 17,850 €
# (VAT 3,800 € and 2,850 €): due 58,435.08 €, of it net 49,105.11 € and VAT 9,329.97 €.
mkdir -p config/VEMRO
printf '[Buero]\nName=Architekturbüro Muster\nAnschrift=Am Markt 1\\n12345 Musterstadt\nIBAN=DE02 1203 0000 0000 2020 51\n' \
    >"config/VEMRO/VEMRO Honorarermittlung.conf"
XDG_CONFIG_HOME=$PWD/config "$honorar" --pdf beispiel.pdf "$example" 2>err.txt ||
    fail "--pdf of the example: $(cat err.txt)"
"$data" explain --fassung 2021 gebaeude 3 30% 1250000.00 >explained.txt
bash "$same_amounts" explained.txt beispiel.pdf >missing.txt || fail "the example: $(cat missing.txt)"
pdftotext -layout beispiel.pdf shown.txt
for line in 'Architekturbüro Muster' 'Architekturbüro Muster · Am Markt 1 · 12345 Musterstadt' 'Gemeinde Musterstadt' \
    'Rathausplatz 1' 'Rechnung Nr.: +2026-014-03' 'Rechnungsdatum: +04.01.2027' 'Leistungszeitraum: +01.10.2026 bis' \
    'Abschlagsrechnung Nr. 2026-014-03' 'Bauvorhaben: Neubau Kindertagesstätte Am Lindenhof' \
    ' 5 +Ausführungsplanung +25 % +22.5 % +34,027.59 € +60 % +20,416.55 €' \
    'Summe der Leistungen +65,030.51 €' 'Bestandsaufnahme des Altbaus \(besondere Leistung\) +4,800.00 €' \
    'Abstimmung mit dem Jugendamt \(6.5 h × 95.00 €\) +617.50 €' 'Nebenkosten: Fahrtkosten +238.40 €' \
    'Netto +84,105.11 €' 'Umsatzsteuer 19 % +15,979.97 €' 'Abschlagszahlungen' \
    'abzüglich Abschlagszahlung vom 15.10.2026 +-20,000.00 € +-3,800.00 € +-23,800.00 €' \
    'Zahlbetrag +49,105.11 € +9,329.97 € +58,435.08 €' 'Zahlbar innerhalb von 30 Tagen ohne Abzug.' \
    'IBAN DE02 1203 0000 0000 2020 51' 'Seite 1 von 2'; do
    grep -Eq "$line" shown.txt || fail "the example's PDF has no line like \"$line\""
done
printf '{"art": "VEMRO Honorarermittlung", "format": 2}' >neuer.honorar
set +e
"$honorar" --pdf neuer.pdf neuer.honorar 2>err.txt
status=$?
set -e
[ $status -eq 2 ] && grep -qF "neuer.honorar: ist im neueren Dateiformat 2 gespeichert" err.txt ||
    fail "a file of a newer format: exit $status, \"$(cat err.txt)\""
[ -e neuer.pdf ] && fail "a PDF was written of a file that is no statement"

[ $failures -eq 0 ] && echo "PASS" || exit 1

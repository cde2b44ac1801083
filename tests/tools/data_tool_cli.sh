#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vemro-data's command line. Each row runs commands and checks their exit status, their
# messages and what they left on the disk; the rows are grouped by theme, in two parts:
#   everyday  as a user runs it: the bundled file round trips, help, version and wrong
#             calls, import, explain, plot
#   hostile   against hostile files: planted temporary names, links, devices, FIFOs, an
#             output that is an input, full disks, endless lines, terminal escapes
# Usage: data_tool_cli.sh everyday|hostile VEMRO_DATA VEMRO_DAT VERSION [SYSCALL_LOG_PRELOAD]
set -uo pipefail
part=$1 tool=$(realpath "$2") data=$(realpath "$3") version=$4 preload=${5:+$(realpath "$5")}
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=../../scripts/lib/work_folder.sh
. "$lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$lib/failures.sh"
# Never elsewhere: fresh() empties the folder it is in.
cd "$work" || exit 1
# Outputs are never the machine's own /dev entries: a faulty tool run as root would replace
# them. Stand-ins in the work folder take the same paths through the tool.
device=/dev/full
if [ "$(id -u)" = 0 ]; then mknod -m 666 "$work/full" c 1 7 && device=$work/full; fi
ln -s /proc/self/fd/1 "$work/stdout"

# expect STATUS PATTERN COMMAND…: runs COMMAND (10 s at most), its output in out.txt and
# err.txt, and checks its exit status and that a line of its standard error matches PATTERN
# (an extended regular expression; "" for none).
expect() {
    local status=$1 pattern=$2
    shift 2
    timeout 10 "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" = "$status" ] || fail "exit $got, expected $status: $(head -c 300 err.txt)"
    if [ -n "$pattern" ]; then grep -Eq "$pattern" err.txt || fail "message \"$(head -c 300 err.txt)\""; fi
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' err.txt; then fail "control characters reach the terminal"; fi
}
# A new case: the work folder holds only the bundled tables' dump, good.csv.
fresh() {
    find . -mindepth 1 -maxdepth 1 ! -name full ! -name stdout -exec rm -rf {} +
    "$tool" dump "$data" >good.csv
}
leftovers() { compgen -G '.vemro-data-*' >/dev/null && fail "temporary file left: $(echo .vemro-data-*)"; }
same_bytes() { cmp -s "$1" "$data" || fail "$1 does not hold the tables"; }
quiet() { [ -s "$1" ] && fail "$1 holds \"$(head -c 300 "$1")\""; } # out.txt or err.txt

everyday() {
# --- the bundled file: dump, build and check ---------------------------------------
row="dump → build gives the same bytes, and says what it wrote"; fresh
expect 0 "^out.dat: geschrieben \(902 Werte\)$" "$tool" build good.csv -o out.dat
same_bytes out.dat
expect 0 "" "$tool" check "$data"

row="dump --excel → build gives the same bytes"; fresh
expect 0 "" "$tool" dump --excel "$data"
mv out.txt excel.csv
head -n 1 excel.csv | grep -q $'^tabelle;kosten;z1_von;.*\r$' && grep -q $'^4;25000;1950;' excel.csv ||
    fail "not Excel's form (; and CR LF): $(head -c 100 excel.csv)"
expect 0 "" "$tool" build excel.csv -o from-excel.dat
same_bytes from-excel.dat

row="a file that is not there"; fresh
expect 2 "missing.dat: Datei nicht gefunden" "$tool" check missing.dat

# --- the built-in editions: no data file -------------------------------------------
for year in 2021 2013 2009; do
    row="check --fassung $year"
    expect 0 "" "$tool" check --fassung $year
    [ "$(cat out.txt)" = "Fassung $year: in Ordnung" ] || fail "\"$(head -c 200 out.txt)\""
done
row="dump --excel --fassung 2021"
expect 0 "" "$tool" dump --excel --fassung 2021
head -n 2 out.txt | grep -q $'^gebaeude;25000;3120;3657;' || fail "not Excel's form: $(head -c 120 out.txt)"

# --- the command line: help, version, wrong calls ---------------------------------
# --help and --version answer on standard output and succeed.
for help in --help -h help "build --help" "import --help"; do
    row="vemro-data $help"
    # shellcheck disable=SC2086
    expect 0 "" "$tool" $help
    [[ "$(head -n 2 out.txt)" == $'Aufruf:\n  vemro-data --help'* ]] || fail "usage \"$(head -c 100 out.txt)\""
    quiet err.txt
done
row="a file named help"; fresh
expect 2 "^vemro-data: help: Datei nicht gefunden" "$tool" check help
quiet out.txt
row="vemro-data --version"
expect 0 "" "$tool" --version
[ "$(cat out.txt)" = "vemro-data $version" ] || fail "\"$(cat out.txt)\""

# A wrong call shows the usage as an error; a call or a value not understood names the word.
row="an unknown command"
expect 2 "" "$tool" frobnicate
[[ "$(head -n 2 err.txt)" == $'vemro-data: unbekannter Befehl "frobnicate"\nAufruf:'* ]] || fail "\"$(head -c 200 err.txt)\""
quiet out.txt
while IFS='|' read -r call message; do
    row="vemro-data $call"
    read -ra words <<<"$call"
    expect 2 "^vemro-data: $message" "$tool" "${words[@]}"
done <<CALLS
check a.dat b.dat|check: überzähliges Argument "b.dat"
check --fassung 2002|--fassung: unbekannte Fassung "2002" \(2021, 2013 oder 2009\)
check --fassung|check: --fassung ohne Jahr
dump --fassung 2021 $data|dump --fassung: überzähliges Argument
explain $data 16 3 Halbsatz 1|unbekannter Satz "Halbsatz" \(0 bis 4 oder Mindestsatz, 
explain $data 16 6 0 1|unbekannte Honorarzone "6" \(1 bis 5 oder I bis V\)
import --table 2 --teil x.txt -o x.csv|import: unbekannte Option "--teil"
plot $data x.svg|plot: -o tafeln.svg fehlt
plot $data x.svg -o|plot: -o ohne Ausgabedatei
plot $data $data -o x.svg|plot: überzähliges Argument
import --table 2 x.txt|import: -o TABELLE.csv fehlt
CALLS

# --- import: a copied table becomes the CSV that build reads ------------------------
row="import of a copied table"; fresh
printf 'Honorartafel\nEuro von bis\n10.000 100 120 120 150 150 190\nSeite 3\n' >copied.txt
expect 0 "" "$tool" import --table 3 --partial copied.txt -o copied.csv
grep -qx '3,10000,100,120,120,150,150,190,,,,' copied.csv || fail "import wrote \"$(cat copied.csv)\""
row="import without --partial wants the whole table"
expect 1 "hat 22 Zeilen, gefunden 1" "$tool" import --table 3 copied.txt -o whole.csv

# Findings are diagnostics: on standard error; nothing is written, and with -o - standard
# output stays empty.
row="import of a typo"; fresh
printf '10.000 100 120 12 150 150 190\n' >typo.txt
expect 1 "typo.txt:1: Zeile" "$tool" import --table 3 --partial typo.txt -o typo.csv
[ -e typo.csv ] && fail "a file was written"
row="import's findings with -o -"
echo "250.000 540 621 621 734 734 896 896 1.010 1.010 9" >page.txt
expect 1 "page.txt:1: Zeile" "$tool" import --table 2 --partial page.txt -o -
grep -q "nichts geschrieben" err.txt || fail "\"$(head -c 300 err.txt)\""
quiet out.txt

row="import by the paragraph, of plain rows, saying what it took"; fresh
grep '^4,' good.csv | cut -d, -f2- | tr , ' ' >t4.txt
expect 0 "^29 Zeilen übernommen$" "$tool" import --table 16 t4.txt -o t4.csv
[ "$(grep -v '^tabelle' t4.csv)" = "$(grep '^4,' good.csv)" ] || fail "import --table 16 wrote \"$(head -n 3 t4.csv)\""
head -n 28 t4.txt >t4-short.txt
expect 1 "hat 29 Zeilen, gefunden 28 .*; es fehlt 1 " "$tool" import --table 4 t4-short.txt -o short.csv
row="explain takes its words in any case, and says where a zone was kept"
expect 0 "" env LC_ALL=C "$tool" explain "$data" 16 iii mindestsatz 325000
grep -q "Honorarzone III, Mindestsatz" out.txt || fail "$(sed -n 3p out.txt)"
expect 0 "" env LC_ALL=C "$tool" explain "$data" 83 IV VOLLSATZ 325000
grep -q "Honorarzone III (statt IV: die Tabelle hat 3 Zonen), Vollsatz" out.txt || fail "$(sed -n 3p out.txt)"

# --- explain: the separators of the user's locale, as the window reads them ---------
row="explain in a German locale"; fresh
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain "$data" 16 III Mindestsatz 325000
grep -Eq 'Honorar: [0-9.]+,[0-9][0-9] €' out.txt || fail "no fee in \"$(head -c 300 out.txt)\""
# A fee from the bundled samples says what they are.
[ "$(sed -n 1p out.txt)" = "Beispielwerte – keine amtlichen Honorartafeln" ] && [ -z "$(sed -n 2p out.txt)" ] &&
    sed -n 3p out.txt | grep -q '^Leistung:' ||
    fail "the samples are not said to be samples: \"$(head -n 3 out.txt)\""
row="explain on other tables"
sed 's/^4,25000,1950,/4,25000,1951,/' good.csv >changed.csv
cmp -s good.csv changed.csv && fail "the samples' first row of table 4 is not as this row expects"
expect 0 "" "$tool" build changed.csv -o changed.dat
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain changed.dat 16 III Mindestsatz 325000
grep -q Beispielwerte out.txt && fail "other tables are called samples"
row="explain of a point in a German locale"
expect 1 "" env LC_ALL=de_DE.UTF-8 "$tool" explain "$data" 16 3 0 325000.5
grep -q "Ungültige Eingabe" out.txt || fail "the point was taken: \"$(head -c 300 out.txt)\""
row="explain in the C locale, one word for the highest rate step"
expect 0 "" env LC_ALL=C "$tool" explain "$data" 65 2 4 325000.5
# The schedule's word is taken too; the window's is written.
expect 0 "" env LC_ALL=C "$tool" explain "$data" 65 2 Höchstsatz 325000.5
grep -q "Vollsatz bei" out.txt && ! grep -q Höchstsatz out.txt || fail "the words: \"$(head -c 300 out.txt)\""
row="explain of a paragraph without a table"
expect 2 "" env LC_ALL=C "$tool" explain "$data" 17 2 4 325000

# --- explain on a built-in edition: no data file; fees worked out by hand from the law's rows
while IFS='|' read -r call leistung fee; do
    row="explain --fassung $call"
    read -ra words <<<"$call"
    expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain --fassung "${words[@]}"
    grep -qxF "Leistung:            $leistung" out.txt || fail "$(head -n 1 out.txt)"
    grep -qxF "Honorar: $fee €" out.txt || fail "$(grep Honorar out.txt)"
done <<CALLS
2021 gebaeude III Basishonorarsatz 30000|Fassung 2021, § 35 Gebäude und Innenräume, Honorarzone III, Basishonorarsatz|5.102,00
2021 innenraeume 3 4 30000|Fassung 2021, § 35 Gebäude und Innenräume, Honorarzone III, oberer Honorarsatz|6.363,50
2013 52 1 Mindestsatz 10000|Fassung 2013, § 52 Tragwerksplanung, Honorarzone I, Mindestsatz|1.461,00
2009 bauakustik 5 4 25564594|Fassung 2009, Anlage 1 Nr. 1.3.3 Bauakustik, Honorarzone III (statt V: die Tabelle hat 3 Zonen), Höchstsatz|54.325,00
2021 gebaeude III 30% 25000|Fassung 2021, § 35 Gebäude und Innenräume, Honorarzone III, Satz 30 %|4.660,90
2013 bauakustik 3 12,5% 250000|Fassung 2013, Anlage 1 Nr. 1.2.4 Bauakustik, Honorarzone III, Satz 12,5 %|2.326,63
CALLS
row="explain --fassung takes the edition's words for the rate"
expect 0 "" env LC_ALL=C "$tool" explain --fassung 2021 gebaeude 3 "Oberer Honorarsatz" 30000
grep -qxF "Honorar: 6,363.50 €" out.txt || fail "$(grep Honorar out.txt)"
expect 2 '^vemro-data: unbekannter Satz "Vollsatz" \(0 bis 4 oder Basishonorarsatz, ' \
    "$tool" explain --fassung 2021 gebaeude 3 Vollsatz 30000
row="explain --fassung outside the table"
expect 1 "" env LC_ALL=C "$tool" explain --fassung 2013 35 1 0 20000
grep -qxF "(die Tabelle reicht von 25,000.00 € bis 25,000,000.00 €)" out.txt || fail "$(cat out.txt)"
grep -qxF "Außerhalb der Tafelwerte ist das Honorar frei zu vereinbaren (§ 7 Abs. 2)." out.txt || fail "$(cat out.txt)"
expect 1 "" env LC_ALL=C "$tool" explain --fassung 2021 35 1 0 20000
grep -q "frei zu vereinbaren" out.txt && fail "2021 says nothing of costs outside its tables: $(cat out.txt)"
row="explain --fassung with a statement: the edition's phases and shares"
# 2021, § 35, zone III's base rate at 30 000 €: 5 102 €; phases 1 to 3 of buildings at 2, 7
# and 15 %, then 19 % VAT on their sum.
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain --fassung 2021 gebaeude III 0 30000 --leistungen 1-3 --ust 19
for line in "  1 Grundlagenermittlung (2 %): 102,04 €" "  3 Entwurfsplanung (15 %): 765,30 €" \
    "Summe der Leistungen: 1.224,48 €" "Umsatzsteuer 19 %: 232,65 €" "Brutto: 1.457,13 €"; do
    grep -qxF "$line" out.txt || fail "no \"$line\" in: $(tail -n 8 out.txt)"
done
# The interiors' own shares: phase 5 is 30 % of them (25 % of buildings).
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain --fassung 2021 innenraeume III 0 30000 --leistungen 5
grep -qxF "  5 Ausführungsplanung (30 %): 1.530,60 €" out.txt || fail "$(tail -n 3 out.txt)"
# 2009 kept the shares of 2002: Wärmeschutz's fifth phase has none.
while IFS='|' read -r call message; do
    read -ra words <<<"$call"
    expect 2 "^vemro-data: $message" env LC_ALL=de_DE.UTF-8 "$tool" explain --fassung "${words[@]}"
done <<CALLS
2021 tragwerk 3 0 30000 --raumbildende-ausbauten|eigene Anteile für Innenräume gibt es nur bei Gebäude und Innenräume
2013 waermeschutz 3 0 300000 --leistungen 8|Leistungsphase 8 gibt es in dieser Tabelle nicht \(1 bis 7\)
2009 waermeschutz 3 0 300000 --leistungen 5|Leistungsphase 5 hat in dieser Tabelle keinen Anteil
2021 gebaeude 3 0 30000 --umbau 33,01|Umbauzuschlag über dem Höchstwert der Fassung 2021 für Gebäude: 33 %
2013 tragwerk 3 0 30000 --umbau 51|Umbauzuschlag über dem Höchstwert der Fassung 2013 für Tragwerksplanung: 50 %
2009 innenraeume 3 0 30000 --umbau 81|Umbauzuschlag über dem Höchstwert der Fassung 2009 für raumbildende Ausbauten: 80 %
2021 gebaeude 3 100,01% 30000|Satz "100,01%" ist kein Prozentsatz von 0 bis 100 %
CALLS
row="explain --fassung of a service it has not"
expect 2 '^vemro-data: unbekannte Leistung "keller"' "$tool" explain --fassung 2021 keller 3 0 30000
# --- explain: the statement an architect sends -----------------------------------------
row="explain with every statement option"
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain "$data" 16 III Mindestsatz 325000 --leistungen 1-5,8 \
    --anteil 5=26,5 --umbau 20 --nebenkosten 5% --ust 19
[ "$(sed -n 1p out.txt)" = "Beispielwerte – keine amtlichen Honorartafeln" ] || fail "the samples' notice is not first"
statement=$(sed -n '/^Honorar: /,$p' out.txt)
for line in '^  1 Grundlagenermittlung \(3 %\): [0-9.]+,[0-9]{2} €$' \
    '^  5 Ausführungsplanung \(25 %, vereinbart 26,5 %\): [0-9.]+,[0-9]{2} €$' \
    '^  8 Objektüberwachung \(Bauüberwachung\) \(31 %\): ' '^Summe der Leistungen: ' '^Umbauzuschlag 20 %: ' \
    '^Honorar mit Zuschlag: ' '^Nebenkosten 5 %: ' '^Netto: ' '^Umsatzsteuer 19 %: ' '^Brutto: [0-9.]+,[0-9]{2} €$'; do
    grep -Eq "$line" <<<"$statement" || fail "no line $line in \"$statement\""
done
grep -Eq '^  (6|7|9) ' <<<"$statement" && fail "phases not commissioned are listed"
row="explain with a share agreed below the schedule's and a rate of two decimals"
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain "$data" 16 III 0 325000 --leistungen 1-5 --anteil 5=20 --ust 7,05
grep -Eq '^  5 Ausführungsplanung \(25 %, vereinbart 20 %\): [0-9.]+,[0-9]{2} €$' out.txt &&
    grep -Eq '^Umsatzsteuer 7,05 %: ' out.txt || fail "$(tail -n 8 out.txt)"
row="explain with the phases alone: their sum, no net"
expect 0 "" env LC_ALL=C "$tool" explain "$data" 16 III 0 325000 --leistungen 1,2 --raumbildende-ausbauten
grep -q '^  2 Vorplanung (7 %): ' out.txt && grep -q '^Summe der Leistungen: ' out.txt || fail "$(tail -n 4 out.txt)"
grep -Eq '^(Netto|Brutto|Umbauzuschlag)' out.txt && fail "lines that no option asked for"
row="explain with expenses as an amount, in the interiors' shares"
expect 0 "" env LC_ALL=de_DE.UTF-8 "$tool" explain "$data" 16 3 0 325000 --raumbildende-ausbauten \
    --nebenkosten 1000
grep -q '^  3 Entwurfsplanung (14 %): ' out.txt && grep -q '^Nebenkosten: 1.000,00 €$' out.txt &&
    grep -q '^Netto: ' out.txt || fail "$(tail -n 5 out.txt)"
row="explain outside the table: no statement"
expect 1 "" env LC_ALL=C "$tool" explain "$data" 16 3 0 10 --ust 19
grep -q "ausserhalb des Tabellenbereichs" out.txt && ! grep -q "Summe der Leistungen" out.txt || fail "$(cat out.txt)"
while IFS='|' read -r options message; do
    row="explain $options"
    read -ra words <<<"$options"
    expect 2 "^vemro-data: $message" env LC_ALL=C "$tool" explain "$data" 16 3 0 325000 "${words[@]}"
    quiet out.txt
done <<OPTIONS
--frei 5|unbekannte Option "--frei"
--leistungen|--leistungen: der Wert fehlt
--leistungen ,|--leistungen: "," ist keine Liste von Leistungsphasen
--leistungen 5-1|--leistungen: "5-1" ist keine Liste
--leistungen 1-5,|--leistungen: "1-5," ist keine Liste
--leistungen 0|Leistungsphase 0 gibt es in dieser Tabelle nicht \(1 bis 9\)
--leistungen 1-10|--leistungen: Leistungsphase 10 gibt es nicht \(1 bis 9\)
--leistungen 2147483647|--leistungen: Leistungsphase 2147483647 gibt es nicht \(1 bis 9\)
--leistungen 2147483600-2147483647|--leistungen: Leistungsphase 2147483647 gibt es nicht
--leistungen 1-99999999999|--leistungen: "1-99999999999" ist keine Liste
--kostenanschlag|--kostenanschlag: der Wert fehlt
--leistungen 1,2,1|Leistungsphase 1 ist doppelt genannt
--anteil 2=100.01|Der Anteil der Leistungsphase 2 muss zwischen 0 und 100 % liegen
--anteil 2=-1|--anteil: "-1" darf nicht negativ sein
--umbau 5 --ust 19 --umbau 6|--umbau: doppelt angegeben
--ust 19 --ust 7|--ust: doppelt angegeben
--leistungen 1 --leistungen 2|--leistungen: doppelt angegeben
--nebenkosten 5% --nebenkosten 100|--nebenkosten: doppelt angegeben
--anteil 2|--anteil: "2" statt PHASE=PROZENT
--leistungen 1 --anteil 2=5|Anteil für Leistungsphase 2, die nicht beauftragt ist
--umbau 20,5|--umbau: "20,5" ist keine Zahl
--ust 19.125|--ust: "19.125" ist keine Zahl
--nebenkosten x%|--nebenkosten: "x" ist keine Zahl
OPTIONS
row="explain: the 2002 edition's three cost figures, each phase on its own"
expect 0 "" env LC_ALL=C "$tool" explain "$data" 16 3 0 325000 --kostenanschlag 400000 --kostenfeststellung 380000 \
    --ust 19
grep -q '^Leistungsphasen 5 bis 7 aus dem Kostenanschlag:$' out.txt &&
    grep -q '^Leistungsphasen 8 und 9 aus der Kostenfeststellung:$' out.txt &&
    grep -q '^  4 Genehmigungsplanung (6 % von 29,402.95 €): 1,764.18 €$' out.txt &&
    grep -q '^  5 Ausführungsplanung (25 % von 35,449.64 €): 8,862.41 €$' out.txt &&
    grep -q '^  9 Objektbetreuung und Dokumentation (3 % von 33,864.74 €): 1,015.94 €$' out.txt ||
    fail "$(cat out.txt)"
expect 1 "" env LC_ALL=C "$tool" explain "$data" 16 3 0 325000 --kostenanschlag 10 --ust 19
{ grep -q '^Leistungsphasen 5 bis 7 aus dem Kostenanschlag:$' out.txt && ! grep -q "Summe der Leistungen" out.txt; } ||
    fail "a Kostenanschlag outside the table: $(tail -n 3 out.txt)"
expect 2 "^vemro-data: --kostenanschlag und --kostenfeststellung gibt es nur in der Fassung 2002" \
    "$tool" explain --fassung 2021 gebaeude 3 0 325000 --kostenfeststellung 400000
quiet out.txt

row="explain: impossible terms refused before the tables are read"
expect 2 "^vemro-data: Der Anteil der Leistungsphase 5 muss zwischen 0 und 100 % liegen" \
    "$tool" explain missing.dat 16 3 0 325000 --anteil 5=120
quiet out.txt
row="explain: a phase that carries no share, interiors outside § 16"
expect 2 "Leistungsphase 7 hat in dieser Tabelle keinen Anteil" "$tool" explain "$data" 65 3 0 325000 --leistungen 7
quiet out.txt
expect 2 "raumbildende Ausbauten gibt es nur in der Tabelle zu § 16" \
    "$tool" explain "$data" 65 3 0 325000 --raumbildende-ausbauten
quiet out.txt

row="explain and check on a table value that is no amount"
# patch VALUE_INDEX BYTES: a copy of the samples, patched.dat, with one value's 8 bytes replaced.
patch() { cp "$data" patched.dat && printf %b "$2" | dd of=patched.dat bs=8 seek="$1" conv=notrunc status=none; }
for case in "47 \\x00\\x00\\x00\\x00\\x00\\x00\\xf8\\x7f 0 22000 Zeile 5, z2_von" \
    "47 \\x23\\x01\\x00\\x00\\x00\\x00\\xf8\\xff 0 22000 Zeile 5, z2_von" \
    "48 \\x00\\x00\\x00\\x00\\x00\\x00\\xf0\\x7f 4 22000 Zeile 5, z2_bis" \
    "352 \\x00\\x00\\x00\\x00\\x00\\x00\\xf0\\x7f 0 99000000 Zeile 33, kosten"; do
    read -r index bytes rate costs where <<<"$case"
    patch "$index" "$bytes"
    expect 1 "" env LC_ALL=C "$tool" explain patched.dat 65 II "$rate" "$costs"
    grep -q "^Ungültige Eingabe$" out.txt && ! grep -Eq 'NAN|INF|Honorar:' out.txt ||
        fail "a fee from value $index: \"$(tail -n 2 out.txt)\""
    expect 1 "" "$tool" check patched.dat
    grep -q "Tabelle 1 (§ 65 - Tragwerksplanung), $where " out.txt || fail "check: \"$(head -c 300 out.txt)\""
done

# --- plot: an SVG picture with a panel per section and two curves per zone ----------
row="plot"; fresh
expect 0 "^tafeln.svg: geschrieben \(die Honorarkurven der 4 Tabellen\)$" "$tool" plot "$data" -o tafeln.svg
/usr/bin/python3 - tafeln.svg <<'PICTURE' || fail "the plot is not the picture expected"
import sys, xml.dom.minidom
d = xml.dom.minidom.parse(sys.argv[1])
groups = d.getElementsByTagName('g')
paths = d.getElementsByTagName('path')
titles = [t.firstChild.data for t in d.getElementsByTagName('text') if t.getAttribute('font-weight') == 'bold']
assert len(groups) == 4, len(groups)
assert len(paths) == 2 * (5 + 5 + 5 + 3), len(paths)
assert any(t.startswith('§ 16 - Gebäude') for t in titles), titles
PICTURE
}

hostile() {
# --- build and plot: where the output goes ------------------------------------------
row="a link planted at the old temporary name"; fresh
echo keep >victim; ln -s victim out.dat.tmp
expect 0 "" "$tool" build good.csv -o out.dat
[ "$(cat victim)" = keep ] || fail "the link's target was overwritten"
[ -L out.dat.tmp ] || fail "the planted link was consumed"
same_bytes out.dat; leftovers

row="an output with a second hard link"; fresh
"$tool" build good.csv -o out.dat && ln out.dat other-name.dat && printf 'old' >other-name.dat
expect 0 "" "$tool" build good.csv -o out.dat
[ "$(cat other-name.dat)" = old ] || fail "the file was rewritten in place: its other name changed too"
same_bytes out.dat; leftovers

if [ -n "$preload" ]; then
    row="the new file reaches the disk before it takes the output's name"; fresh
    for existing in no yes; do
        [ "$existing" = yes ] && cp good.csv out.dat
        rm -f calls.log
        expect 0 "" env LD_PRELOAD="$preload" VEMRO_SYSCALL_LOG="$work/calls.log" "$tool" build good.csv -o out.dat
        temporary=$(awk '$1 == "rename" { print $2; exit }' calls.log)
        flushed=$(awk -v t="${temporary##*/}" '$1 == "fsync" && $2 ~ ("/" t "$") { print NR; exit }' calls.log)
        renamed=$(awk '$1 == "rename" { print NR; exit }' calls.log)
        [ -n "$temporary" ] && [ -n "$flushed" ] && [ "$flushed" -lt "$renamed" ] ||
            fail "output existing: $existing: no flush of the new file before the rename: $(tr '\n' ';' <calls.log)"
        folder_flushed=$(awk -v f="$(pwd -P)" -v r="$renamed" '$1 == "fsync" && $2 == f && NR > r { print NR; exit }' calls.log)
        [ -n "$folder_flushed" ] ||
            fail "output existing: $existing: no flush of the folder after the rename: $(tr '\n' ';' <calls.log)"
        same_bytes out.dat
    done
else
    skip "the flushes and renames are logged by a preloaded library, which the sanitizers' runtime rules out"
fi

if [ -n "$preload" ]; then
    # Every signal from outside whose default ends the tool (SIGQUIT's core dump not written).
    for signal in HUP INT TERM PIPE QUIT USR1 USR2 ALRM XCPU RTMIN+1; do
        row="SIG$signal during the flush"; fresh
        cp good.csv out.dat
        number=$(kill -l "$signal")
        expect $((128 + number)) "" bash -c 'ulimit -c 0; exec "$@"' _ env LD_PRELOAD="$preload" \
            VEMRO_SIGNAL_AT_FSYNC="$number" "$tool" build good.csv -o out.dat
        cmp -s out.dat good.csv || fail "the output changed"
        leftovers
    done
    row="a hang-up the caller ignores, during the flush"; fresh
    cp good.csv out.dat
    expect 0 "" bash -c 'trap "" HUP; exec "$@"' _ env LD_PRELOAD="$preload" VEMRO_SIGNAL_AT_FSYNC="$(kill -l HUP)" \
        "$tool" build good.csv -o out.dat
    same_bytes out.dat
    leftovers
    row="SIGTERM the moment the temporary file exists"; fresh
    cp good.csv out.dat
    expect 143 "" env LD_PRELOAD="$preload" VEMRO_SIGNAL_AT_CREATE="$(kill -l TERM)" "$tool" build good.csv -o out.dat
    cmp -s out.dat good.csv || fail "the output changed"
    leftovers
else
    skip "signals during the write are raised by a preloaded library, which the sanitizers' runtime rules out"
fi

if [ "$(id -u)" = 0 ]; then
    row="replacing another user's file keeps its owner, group and mode"; fresh
    # Owner and group that differ (a swap shows), a group alone that differs, and a
    # set-user-id bit, which a change of owner after the mode would clear.
    for kept in "65534:65533 4755" "0:65534 640"; do
        "$tool" build good.csv -o theirs.dat && chown "${kept% *}" theirs.dat && chmod "${kept#* }" theirs.dat
        expect 0 "" "$tool" build good.csv -o theirs.dat
        [ "$(stat -c '%u:%g %a' theirs.dat)" = "$kept" ] ||
            fail "owner, group and mode are $(stat -c '%u:%g %a' theirs.dat), not $kept"
        same_bytes theirs.dat
        rm theirs.dat
    done
    row="an owner that cannot be kept is named, and the file still written"; fresh
    # In a folder the other user can reach wherever the build lies, with a copy of the tool.
    shared=$(mktemp -d /tmp/vemro-shared.XXXXXX)
    at_exit rm -rf "$shared"
    chmod 777 "$shared" && cp good.csv "$tool" "$shared/"
    "$tool" build good.csv -o "$shared/theirs.dat" && chown 65534:65534 "$shared/theirs.dat"
    expect 0 "theirs.dat: Eigentümer und Gruppe nicht übernommen \(Dateizugriff verweigert\)" \
        setpriv --reuid=65533 --regid=65533 --clear-groups "$shared/vemro-data" build "$shared/good.csv" \
        -o "$shared/theirs.dat"
    same_bytes "$shared/theirs.dat"
    row="another user's writable file in a folder that forbids new files"
    mkdir "$shared/locked" && cp good.csv "$shared/locked/out.dat" && chmod 666 "$shared/locked/out.dat" &&
        chmod 555 "$shared/locked"
    expect 2 "locked/out.dat: kann nicht sicher ersetzt werden: der Ordner [^ ]*locked erlaubt keine neue Datei \(Dateizugriff verweigert\)" \
        setpriv --reuid=65533 --regid=65533 --clear-groups "$shared/vemro-data" build "$shared/good.csv" \
        -o "$shared/locked/out.dat"
    cmp -s "$shared/locked/out.dat" good.csv || fail "the file changed"
    rm -rf "$shared"

    row="a link of another user's in a sticky folder that all may write"; fresh
    echo "(fs.protected_symlinks = $(cat /proc/sys/fs/protected_symlinks 2>/dev/null || echo unknown))"
    mkdir sticky && chmod 1777 sticky && echo keep >victim
    ln -s "$work/victim" sticky/out.dat && chown -h 65534:65534 sticky/out.dat
    expect 2 "sticky/out.dat: der Verweis sticky/out.dat gehört einem anderen Benutzer" "$tool" build good.csv -o sticky/out.dat
    [ "$(cat victim)" = keep ] || fail "the link's target was overwritten"
    ln -s "$work/mine.dat" sticky/mine.dat # the caller's own link there is followed
    expect 0 "" "$tool" build good.csv -o sticky/mine.dat
    same_bytes mine.dat
else
    skip "owners of files and links of other users are made only by root: their rows are left out"
fi

row="a second build in a folder deeper than PATH_MAX"; fresh
(
    name=$(printf 'd%.0s' $(seq 250))
    for _ in $(seq 20); do mkdir "$name" && cd "$name" || exit 1; done
    for _ in first second; do
        timeout 10 "$tool" build "$work/good.csv" -o out.dat 2>"$work/err.txt" || exit 1
    done
    cmp -s out.dat "$data"
) || fail "$(cat err.txt)"

row="a user's own file at the old temporary name"; fresh
echo mine >out.dat.tmp
expect 0 "" "$tool" build good.csv -o out.dat
[ "$(cat out.dat.tmp)" = mine ] || fail "the user's file was overwritten"

row="an output name of 255 characters"; fresh
long=$(printf 'v%.0s' $(seq 251)).dat
expect 0 "" "$tool" build good.csv -o "$long"
same_bytes "$long"; leftovers

row="eight builds to one output at once"; fresh
for _ in $(seq 8); do timeout 10 "$tool" build good.csv -o same.dat 2>>err-all.txt & done
wait
[ "$(grep -cx 'same.dat: geschrieben (902 Werte)' err-all.txt)" = 8 ] && [ "$(wc -l <err-all.txt)" = 8 ] ||
    fail "$(head -c 300 err-all.txt)"
same_bytes same.dat; leftovers

row="a failed build"; fresh
echo "1,1,2" >short.csv
expect 2 "short.csv:1: 3 Felder statt 12" "$tool" build short.csv -o out.dat
[ -e out.dat ] && fail "a file was written"
leftovers

row="a link as output"; fresh
"$tool" build good.csv -o target.dat && chmod 640 target.dat && ln -s target.dat link.dat
expect 0 "" "$tool" build good.csv -o link.dat
[ -L link.dat ] || fail "the link was replaced by a file"
[ "$(stat -c %a target.dat)" = 640 ] || fail "permission bits $(stat -c %a target.dat), not 640"
same_bytes target.dat

row="a relative link is followed from its own folder"; fresh
mkdir sub && ln -s target.dat sub/link.dat
expect 0 "" "$tool" build good.csv -o sub/link.dat
[ -L sub/link.dat ] || fail "the link was replaced by a file"
same_bytes sub/target.dat
[ -e target.dat ] && fail "the link was followed from the working folder"

row="a link that points nowhere yet"; fresh
mkdir sub && ln -s sub/new.dat link.dat
expect 0 "" "$tool" build good.csv -o link.dat
[ -L link.dat ] || fail "the link was replaced by a file"
same_bytes sub/new.dat

row="-o - writes to standard output, and a stream's reader is told nothing"; fresh
expect 0 "" "$tool" build good.csv -o -
same_bytes out.txt; quiet err.txt

row="-o /dev/stdout pipes"; fresh
bytes=$(timeout 10 "$tool" plot "$data" -o "$work/stdout" | wc -c)
[ "$bytes" -gt 1000 ] || fail "only $bytes bytes came through the pipe"
[ -L "$work/stdout" ] || fail "the link to standard output is no longer a link"

row="an output that names a descriptor goes to the descriptor, appended where it appends"; fresh
echo '255.646 542 624 624 736 736 900 900 1.012 1.012 1.094' >page.txt
echo old >all.csv
for name in /dev/stdout /dev/fd/1 /proc/self/fd/1 "$work/stdout"; do
    timeout 10 "$tool" import --table 2 --partial page.txt -o "$name" >>all.csv 2>err.txt || fail "$name: $(cat err.txt)"
done
[ "$(head -n 1 all.csv)" = old ] && [ "$(grep -c '^2,255646,' all.csv)" = 4 ] || fail "all.csv holds $(tr '\n' ';' <all.csv)"
echo old >log.svg
timeout 10 "$tool" plot "$data" -o /dev/stderr 2>>log.svg || fail "plot -o /dev/stderr failed"
[ "$(head -n 1 log.svg)" = old ] && grep -q '</svg>' log.svg || fail "log.svg was not appended to"
exec 5>gone.txt && rm gone.txt
expect 0 "" "$tool" build good.csv -o /dev/fd/5
exec 5>&-
compgen -G 'gone.txt*' >/dev/null && fail "a file named after the deleted one appeared: $(echo gone.txt*)"

row="a device as output"; fresh
expect 2 "kann nicht geschrieben werden \(kein Platz mehr auf dem Datenträger\)" "$tool" build good.csv -o "$device"
[ -c "$device" ] || fail "the device was replaced by a file"

row="a FIFO as output"; fresh
mkfifo fifo
(timeout 10 cat fifo >from-fifo) &
expect 0 "" "$tool" build good.csv -o fifo
wait
[ -p fifo ] || fail "the FIFO was replaced"
same_bytes from-fifo

row="the output is the input"; fresh
cp "$data" V.dat
expect 2 "V.dat: ist zugleich die Eingabe" "$tool" plot V.dat -o V.dat
same_bytes V.dat
expect 2 "good.csv: ist zugleich die Eingabe" "$tool" build good.csv -o good.csv
head -n1 good.csv | grep -q '^tabelle,' || fail "the CSV was overwritten"
ln -s V.dat alias.dat
expect 2 "ist zugleich die Eingabe" "$tool" plot V.dat -o alias.dat
same_bytes V.dat
echo '255.646 542 624 624 736 736 900 900 1.012 1.012 1.094' >page.txt && cp page.txt page.orig
expect 2 "page.txt: ist zugleich die Eingabe" "$tool" import --table 2 --partial page.txt -o page.txt
cmp -s page.txt page.orig || fail "the page was overwritten"

row="standard output that is the input"; fresh
cp "$data" V.dat && cp good.csv good.csv.orig
echo '255.646 542 624 624 736 736 900 900 1.012 1.012 1.094' >page.txt && cp page.txt page.txt.orig
# Each line (run by bash, the tool as $1) is refused with its message, its input untouched.
while IFS='|' read -r input message line; do
    expect 2 "$message" bash -c "$line" _ "$tool"
    cmp -s "$input" "$input.orig" || fail "$input was written to by: $line"
done <<'CASES'
good.csv|Standardausgabe: ist zugleich die Eingabe good.csv; nichts geschrieben|"$1" build good.csv -o - >>good.csv
good.csv|/dev/stdout: ist zugleich die Eingabe good.csv; nichts geschrieben|"$1" build good.csv -o /dev/stdout >>good.csv
good.csv|Standardausgabe: ist zugleich die Eingabe Standardeingabe|"$1" build - -o - 0<>good.csv 1>&0
page.txt|Standardausgabe: ist zugleich die Eingabe page.txt|"$1" import --table 2 --partial page.txt -o - >>page.txt
CASES
for command in "dump V.dat" "dump --excel V.dat" "check V.dat" "explain V.dat 16 3 0 325000" "plot V.dat -o -"; do
    for redirection in '1<>V.dat' '>>V.dat'; do
        # shellcheck disable=SC2086
        expect 2 "Standardausgabe: ist zugleich die Eingabe V.dat" bash -c "\"\$@\" $redirection" _ "$tool" $command
        same_bytes V.dat
    done
done
# Another file, and a terminal-like device as both ends, are written as ever.
expect 0 "" bash -c '"$1" build - -o - <good.csv >out.dat' _ "$tool"
same_bytes out.dat
expect 0 "" bash -c '"$1" dump /dev/stdin <V.dat 1<>/dev/null' _ "$tool"

row="a write that fails after the temporary file exists"; fresh
cp "$data" out.dat
# A file-size limit of 1 KiB, its signal at its default (which would end the tool without a
# word and leave the temporary file): the write fails with EFBIG, said, nothing left behind.
expect 2 "out.dat: kann nicht geschrieben werden \(Datei zu groß\)" \
    bash -c 'ulimit -f 1; trap - XFSZ; exec "$1" build good.csv -o out.dat' _ "$tool"
same_bytes out.dat
leftovers

row="outputs that cannot be written name what they are"; fresh
/usr/bin/python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("sock")'
expect 2 "sock: kann nicht geschrieben werden \(ist ein Socket\)" "$tool" build good.csv -o sock
[ -S sock ] || fail "the socket was replaced"
expect 2 "/dev/fd/99999999999: kann nicht geschrieben werden \(nicht geöffnet\)" \
    "$tool" build good.csv -o /dev/fd/99999999999
expect 2 "/dev/fd/3: kann nicht geschrieben werden \(nur zum Lesen geöffnet\)" \
    bash -c 'echo Eingabe >other.txt; "$1" build good.csv -o /dev/fd/3 3<other.txt' _ "$tool"
expect 2 "/dev/fd/3: kann nicht geschrieben werden \(ist ein Ordner\)" \
    bash -c '"$1" build good.csv -o /dev/fd/3 3<.' _ "$tool"

row="write failures name their reason"; fresh
expect 2 "out.dat: kann nicht geschrieben werden \(Ordner nicht gefunden\)" "$tool" build good.csv -o missing/out.dat
touch plain
expect 2 "kann nicht geschrieben werden \(ein Teil des Pfads ist kein Ordner\)" "$tool" build good.csv -o plain/out.dat
mkdir folder
expect 2 "folder: kann nicht geschrieben werden \(ist ein Ordner\)" "$tool" build good.csv -o folder
if [ "$(id -u)" != 0 ]; then # root may write anywhere
    mkdir locked && cp good.csv locked/writable.dat && chmod 555 locked
    expect 2 "locked/out.dat: kann nicht geschrieben werden: der Ordner locked erlaubt keine neue Datei \(Dateizugriff verweigert\)" \
        "$tool" build good.csv -o locked/out.dat
    expect 2 "locked/writable.dat: kann nicht sicher ersetzt werden: der Ordner locked erlaubt keine neue Datei" \
        "$tool" build good.csv -o locked/writable.dat
    chmod 755 locked
fi

# --- dump, check, explain: a standard output that fails ------------------------------
for command in "dump $data" "check $data" "explain $data 16 3 0 325000"; do
    row="$command > /dev/full"
    # shellcheck disable=SC2086
    timeout 10 "$tool" $command >/dev/full 2>err.txt
    status=$?
    [ "$status" = 2 ] || fail "exit $status, expected 2"
    grep -q "Standardausgabe: kann nicht geschrieben werden (kein Platz mehr auf dem Datenträger)" err.txt ||
        fail "message \"$(cat err.txt)\""
done

# --- reading: endless lines, escapes, byte-order marks, FIFOs -----------------------
row="build /dev/zero"; fresh
expect 2 "/dev/zero:1: Zeile länger als 65536 Bytes" "$tool" build /dev/zero -o out.dat

row="terminal escapes in a CSV"; fresh
printf '1,10,\033[2J\033]0;x\a,,,,,,,,,\n' >esc.csv
expect 2 'esc.csv:1: "\\x1B\[2J\\x1B\]0;x\\x07" in Spalte 3 ist keine Zahl' "$tool" build esc.csv -o out.dat

row="a byte-order mark"; fresh
{ printf '\357\273\277'; cat good.csv; } >bom.csv
expect 0 "" "$tool" build bom.csv -o out.dat
same_bytes out.dat

# --- reading: errors are not the end of the input ----------------------------------
row="read errors are named"; fresh
mkdir folder
# shellcheck disable=SC2086 # the command split into its words
for command in "build X -o out.csv" "import --table 2 X -o out.csv" "import --table 2 --partial X -o out.csv"; do
    expect 2 "folder: kann nicht gelesen werden \(ist ein Ordner\)" "$tool" ${command/X/folder}
    expect 2 "/proc/self/mem: kann nicht gelesen werden \(Ein-/Ausgabefehler\)" "$tool" ${command/X//proc/self/mem}
    expect 2 "Standardeingabe: kann nicht gelesen werden \(Ein-/Ausgabefehler\)" "$tool" ${command/X/-} </proc/self/mem
    expect 2 "Standardeingabe: kann nicht gelesen werden \(ist ein Ordner\)" "$tool" ${command/X/-} <folder
    expect 2 "Standardeingabe: kann nicht gelesen werden \(nicht geöffnet\)" "$tool" ${command/X/-} <&-
    [ -e out.csv ] && fail "$command wrote an output"
done

row="terminal escapes in file names"; fresh
evil=$'evil\e]0;owned\a\e[2J'
cp "$data" "$evil.dat"; printf '1,1\n' >"$evil.csv"; printf '25.565 x\n' >"$evil.txt"
head -c 1 "$evil.dat" >"$evil-short.dat"
for command in "check $evil.dat" "check $evil-short.dat" "dump $evil-short.dat" "explain $evil-short.dat 16 3 0 1" \
    "build $evil.csv -o out.dat" "import --table 2 $evil.txt -o out.csv" "build good.csv -o $evil/out.dat"; do
    read -ra words <<<"$command"
    timeout 10 "$tool" "${words[@]}" >out.txt 2>err.txt
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' out.txt err.txt; then fail "${words[0]}: control characters reach the terminal"; fi
    grep -q 'evil\\x1B\]0;owned\\x07\\x1B\[2J' err.txt out.txt || fail "${words[0]}: the name is not shown quoted: $(head -c 200 err.txt out.txt)"
done

if [ -n "$preload" ]; then # the release build: two gigabytes of line breaks take it 20 seconds
    row="line numbers beyond 2^31"; fresh
    { yes '' | head -n 2147483649; echo 'x,1'; } | timeout 120 "$tool" build - -o out.dat 2>err.txt
    grep -q '^vemro-data: Standardeingabe:2147483650: unbekannte Tabelle "x"' err.txt || fail "message \"$(cat err.txt)\""
fi

row="import within bounds"; fresh
yes '25.565 1.984 2.413' | head -c 22M >many-rows.txt
expect 2 "mehr als 1000 Zeilen, die wie Tabellenzeilen aussehen" "$tool" import --table 2 --partial many-rows.txt -o out.csv
yes '25.565 1.984 2.413 x' | head -n 1001 >foreign-rows.txt # each a finding of its own
expect 2 "mehr als 1000 Zeilen, die wie Tabellenzeilen aussehen" "$tool" import --table 2 --partial foreign-rows.txt -o out.csv
expect 2 "Standardeingabe: mehr als 16 MiB" bash -c "yes 'Text ohne Zahlen' | \"\$1\" import --table 2 - -o out.csv" _ "$tool"
yes '250.000 540 621 621 734 734 896 896 1.010 1.010 9' | head -n 100 >findings.txt
timeout 10 "$tool" import --table 2 --partial findings.txt -o out.csv >out.txt 2>err.txt
[ "$(wc -l <err.txt)" -le 24 ] && grep -q "… und 80 weitere" err.txt ||
    fail "findings not limited to a screenful: $(wc -l <err.txt) lines: $(tail -n 3 err.txt)"
[ -e out.csv ] && fail "a file was written"

row="check on a file that is no data file"; fresh
printf '1,1,2\n' >short.csv
expect 2 "short.csv: ist keine Datendatei von VEMRO: 6 Bytes statt 7216$" "$tool" check short.csv

row="check on a stream, whose size is unknown"; fresh
expect 0 "" bash -c 'cat "$1" | "$2" check /dev/stdin' _ "$data" "$tool"
grep -qx "/dev/stdin: in Ordnung (902 Werte)" out.txt || fail "report \"$(head -c 300 out.txt)\""

mkfifo Vemro.dat
for command in "check" "dump" "explain X 16 3 0 325000" "plot X -o out.svg"; do
    row="$command on a FIFO without a writer"
    # shellcheck disable=SC2086,SC2046 # the command's words, and one word more or none
    expect 2 "Vemro.dat: ist keine Datendatei von VEMRO: endet vor 7216 Bytes" "$tool" ${command/X/Vemro.dat} \
        $([ "$command" = check ] || [ "$command" = dump ] && echo Vemro.dat)
done

}

case $part in
everyday) everyday ;;
hostile) hostile ;;
*) echo "usage: data_tool_cli.sh everyday|hostile VEMRO_DATA VEMRO_DAT VERSION [SYSCALL_LOG_PRELOAD]" >&2; exit 2 ;;
esac
finish

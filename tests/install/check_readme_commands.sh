#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The commands of the data tool and of the statement's --pdf as the README and the user's
# guide give them, typed in the order given: the README's in Debian's default shell
# (C.UTF-8), the guide's as a German user's (de_DE.UTF-8), each in a folder that holds the
# files the text speaks of (and the bundled tables as Vemro.dat). Each must succeed.
# Usage: check_readme_commands.sh VEMRO_DATA SOURCE_DIR VEMRO_HONORAR
set -euo pipefail
tool=$(realpath "$1") source=$(realpath "$2") honorar=$(realpath "$3")
# shellcheck source=../../scripts/lib/work_folder.sh
. "$source/scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$source/scripts/lib/failures.sh"
mkdir -p "$work/bin" && ln -s "$tool" "$work/bin/vemro-data" && ln -s "$honorar" "$work/bin/vemro-honorar"
export XDG_RUNTIME_DIR=$work
export PATH="$work/bin:$PATH"

# The files the commands name: the four sample tables, the example statement, and table 4 as
# a printed page (whole, and as two pages: its first ten rows and the rest).
prepare() {
    rm -rf "$work/here" && mkdir "$work/here" && cd "$work/here"
    for n in 1 2 3 4; do cp "$source"/data/tabelle$n-*.csv tabelle$n.csv; done
    vemro-data build tabelle1.csv tabelle2.csv tabelle3.csv tabelle4.csv -o Vemro.dat
    cp "$source/docs/beispiel.honorar" .
    {
        echo "Honorartafel zu § 16 Abs. 1"
        echo "Anrechenbare Kosten in Euro   Honorarzone I … V"
        grep '^4,' tabelle4.csv | tr ',' ' ' | cut -d' ' -f2- |
            awk '{ for (i = 1; i <= NF; i++) { n = $i; s = ""; while (length(n) > 3) { s = "." substr(n, length(n) - 2) s; n = substr(n, 1, length(n) - 3) } printf "%s%s", (i > 1 ? " " : ""), n s } print "" }'
    } >tafel16.txt
    head -n 12 tafel16.txt >seite1.txt
    { echo "Fortsetzung der Honorartafel zu § 16 Abs. 1"; tail -n 19 tafel16.txt; } >seite2.txt
}

# The commands of a text: the README's fenced blocks of its user's part, the guide's indented
# ones; comments after the command dropped.
commands_of() {
    case $1 in
    README.md) sed -n '/^## Using VEMRO/,/^## Developing/p' "$source/README.md" |
        awk '/^```/ { inside = !inside; next } inside' ;;
    *) sed -n 's/^    \(vemro-\(data\|honorar\) .*\)$/\1/p' "$source/docs/$1" ;;
    esac | grep -E '^(LC_ALL=[^ ]+ )?vemro-(data|honorar) ' | sed 's/  *# .*$//'
}

for text in README.md Anleitung.md; do
    prepare
    locale=C.UTF-8
    [ "$text" = Anleitung.md ] && locale=de_DE.UTF-8
    count=0
    while IFS= read -r command; do
        count=$((count + 1))
        LC_ALL=$locale bash -c "$command" >out.txt 2>err.txt ||
            fail "$text, in $locale: $command: $(head -c 300 err.txt) $(head -c 300 out.txt)"
    done < <(commands_of "$text")
    [ "$count" -ge 5 ] || fail "only $count commands found in $text"
    echo "$text: $count commands"
done
finish

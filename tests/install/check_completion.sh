#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion of vemro-data, as bash-completion loads it: the commands, a command's
# options, and the files a command takes.
# Usage: check_completion.sh COMPLETION_FILE
set -euo pipefail
completion=$(realpath "$1")
# shellcheck source=../../scripts/lib/work_folder.sh
. "$(dirname "$0")/../../scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
cd "$work"
touch a.csv b.dat c.txt d.svg
mkdir folder
# shellcheck source=/dev/null
. "$completion"
completes() { # EXPECTED WORD… : the completion of the last word is EXPECTED
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vemro_data
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    [ "$got" = "$expected " ] || fail "$* → \"$got\", not \"$expected\""
}
completes "--help --version build check dump explain help import plot" vemro-data ""
completes "check" vemro-data ch
completes "c.txt folder" vemro-data import --table 2 ""
completes "--help --partial --table" vemro-data import --
completes "1 2 3 4" vemro-data import --table ""
completes "--excel --fassung --help" vemro-data dump --
completes "2009 2013 2021" vemro-data dump --fassung 20
completes "--fassung --help" vemro-data check --
completes "gebaeude" vemro-data explain --fassung 2021 ge
completes "a.csv folder" vemro-data build ""
completes "b.dat folder" vemro-data check ""
completes "b.dat folder" vemro-data build a.csv -o ""
completes "d.svg folder" vemro-data plot b.dat -o ""
completes "16 65 78 83" vemro-data explain b.dat ""
completes "Mindestsatz Mittelsatz" vemro-data explain b.dat 16 3 Mi
completes "--umbau --ust" vemro-data explain b.dat 16 3 0 325000 --u
finish

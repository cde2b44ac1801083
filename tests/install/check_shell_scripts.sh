#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every shell script of the project (and the bash completion) as shellcheck reads it, with
# the project's settings (.shellcheckrc: sourced files followed, and why the few checks that
# are off are off). Any finding fails.
# Usage: check_shell_scripts.sh SOURCE_DIR
set -euo pipefail
cd "$1" || exit 1
mapfile -t scripts < <(find . \( -path ./build -o -path ./.git \) -prune -o \( -name '*.sh' -o -name '*.bash' \) -print |
    sort)
[ "${#scripts[@]}" -gt 30 ] || { echo "FAIL: only ${#scripts[@]} scripts found in $1" >&2; exit 1; }
shellcheck --format=gcc "${scripts[@]}"
echo "${#scripts[@]} scripts: no findings"

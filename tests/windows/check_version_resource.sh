#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles the program's Windows resource with binutils' windres, links it into a tiny
# Windows executable, and reads it back with pefile (no Windows machine or MinGW compiler
# needed), for vemro.exe and for vemro-data.exe.
# Usage: check_version_resource.sh VEMRO_RC_FILE VEMRO_DATA_RC_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/work_folder.sh
. "$here/../../scripts/lib/work_folder.sh"

# An entry point of two instructions carries the resources.
printf '.globl start\nstart:\n    xor %%eax, %%eax\n    ret\n' >"$work/start.s"
x86_64-w64-mingw32-as "$work/start.s" -o "$work/start.o"
status=0
for program in vemro vemro-data; do
    rc=$1
    [ "$program" = vemro-data ] && rc=$2
    x86_64-w64-mingw32-windres --preprocessor=cpp -c 1252 -i "$rc" -o "$work/$program.o"
    x86_64-w64-mingw32-ld -e start --subsystem windows "$work/start.o" "$work/$program.o" -o "$work/$program.exe"
    # shellcheck disable=SC2046 # one option more, or none
    /usr/bin/python3 "$here/read_version_resource.py" "$work/$program.exe" \
        $([ "$program" = vemro-data ] && echo --data-tool) || status=1
done
exit "$status"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles the program's Windows resource with binutils' windres, links it into a tiny
# Windows executable, and reads it back with pefile (no Windows machine or MinGW compiler
# needed). Usage: check_version_resource.sh RC_FILE
set -euo pipefail
rc=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

x86_64-w64-mingw32-windres --preprocessor=cpp -c 1252 -i "$rc" -o "$work/resources.o"
# An entry point of two instructions carries the resources.
printf '.globl start\nstart:\n    xor %%eax, %%eax\n    ret\n' >"$work/start.s"
x86_64-w64-mingw32-as "$work/start.s" -o "$work/start.o"
x86_64-w64-mingw32-ld -e start --subsystem windows "$work/start.o" "$work/resources.o" -o "$work/vemro.exe"
/usr/bin/python3 "$here/read_version_resource.py" "$work/vemro.exe"

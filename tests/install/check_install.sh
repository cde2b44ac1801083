#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks the installed tree: the programs,
# the bundled tables, a desktop entry whose command starts the program in the user's folder
# of tables when it holds a Vemro.dat and on the bundled ones otherwise, the icon at the
# sizes desktops ask for and the AppStream metainfo, both validated.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=../../scripts/lib/work_folder.sh
. "$(dirname "$0")/../../scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
# shellcheck source=../../scripts/lib/retry.sh
. "$(dirname "$0")/../../scripts/lib/retry.sh"
prefix=$work
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/vemro bin/vemro-data share/vemro/Vemro.dat \
    share/applications/example.vemro.VEMRO.desktop share/metainfo/example.vemro.VEMRO.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/vemro" ] && [ -x "$prefix/bin/vemro-data" ] || fail "programs not executable"

desktop=$prefix/share/applications/example.vemro.VEMRO.desktop
menu=$prefix/libexec/vemro/vemro-menu
grep -qx "Exec=$menu" "$desktop" || fail "desktop entry's command: $(grep Exec "$desktop")"
[ -x "$menu" ] || fail "the menu entry's command is missing or not executable"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The menu entry's command starts VEMRO in the user's folder when it holds a Vemro.dat, else
# in the samples' folder: where the started program stands, read from the system.
runs_program() { [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ]; } # PID PROGRAM
started_in() { # XDG_DATA_HOME → the working folder of the VEMRO the menu command starts
    XDG_DATA_HOME=$1 QT_QPA_PLATFORM=offscreen "$menu" >/dev/null 2>&1 &
    local pid=$! folder=
    retry 5 runs_program "$pid" "$prefix/bin/vemro" && folder=$(readlink "/proc/$pid/cwd")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$folder"
}
home=$prefix/home-data
mkdir -p "$home/vemro"
[ "$(started_in "$home")" = "$prefix/share/vemro" ] || fail "with no tables of the user's, not started on the samples"
cp "$prefix/share/vemro/Vemro.dat" "$home/vemro/Vemro.dat"
[ "$(started_in "$home")" = "$home/vemro" ] || fail "with tables of the user's, not started in their folder"
appstreamcli validate --no-net "$prefix/share/metainfo/example.vemro.VEMRO.metainfo.xml" || fail "appstreamcli"

"$prefix/bin/vemro-data" check "$prefix/share/vemro/Vemro.dat" || fail "installed tables do not check"
# The icon at every size a desktop asks for, each a PNG of its size.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vemro.png
    [ -f "$icon" ] || fail "missing icon $size x $size"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon is $(file -b "$icon")"
done
[ -f "$prefix/share/doc/vemro/Anleitung.md" ] || fail "missing the user's guide"
for page in vemro vemro-data; do
    [ -f "$prefix/share/man/man1/$page.1.gz" ] || fail "missing the manual page $page(1)"
done
completion=$prefix/share/bash-completion/completions/vemro-data
[ -f "$completion" ] || fail "missing the bash completion of vemro-data"
bash "$(dirname "$0")/check_completion.sh" "$completion" || fail "the bash completion"
finish

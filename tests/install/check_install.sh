#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks the installed tree: the programs,
# the bundled tables, a desktop entry that starts the program in their folder, the icon at
# the sizes desktops ask for and the AppStream metainfo, both validated.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/vemro bin/vemro-data share/vemro/Vemro.dat \
    share/applications/example.vemro.VEMRO.desktop share/metainfo/example.vemro.VEMRO.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/vemro" ] && [ -x "$prefix/bin/vemro-data" ] || fail "programs not executable"

desktop=$prefix/share/applications/example.vemro.VEMRO.desktop
grep -qx "Path=$prefix/share/vemro" "$desktop" || fail "desktop entry does not start in the tables' folder"
grep -qx "Exec=vemro" "$desktop" || fail "desktop entry's command"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/example.vemro.VEMRO.metainfo.xml" || fail "appstreamcli"

"$prefix/bin/vemro-data" check "$prefix/share/vemro/Vemro.dat" || fail "installed tables do not check"
# The icon at every size a desktop asks for, each a PNG of its size.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vemro.png
    [ -f "$icon" ] || fail "missing icon $size x $size"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon is $(file -b "$icon")"
done
for page in vemro vemro-data; do
    [ -f "$prefix/share/man/man1/$page.1.gz" ] || fail "missing the manual page $page(1)"
done
completion=$prefix/share/bash-completion/completions/vemro-data
[ -f "$completion" ] || fail "missing the bash completion of vemro-data"
bash "$(dirname "$0")/check_completion.sh" "$completion" || fail "the bash completion"
echo "installed tree complete"

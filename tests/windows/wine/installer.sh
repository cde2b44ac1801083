#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine: installs silently, its Start-menu shortcut starts the
# program on the bundled tables (a fee, no error box), and the uninstaller removes it all
# silently again. The portable .zip holds the same three files.
# Usage: installer.sh INSTALLER_EXE PORTABLE_ZIP
set -euo pipefail
installer=$(realpath "$1") zip=$(realpath "$2")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
target=$WINEPREFIX/drive_c/VEMRO-test
rm -rf "$target"

timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "the installer failed"
wineserver -w
for f in vemro.exe vemro-data.exe Vemro.dat Uninstall.exe; do
    [ -f "$target/$f" ] || fail "not installed: $f"
done
shortcut=$(find "$WINEPREFIX/drive_c" -name VEMRO.lnk -path '*Start Menu*' | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"

if [ -n "$shortcut" ]; then
    (timeout 120 wine start /unix "$shortcut") >/dev/null 2>&1 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VEMRO$' | head -n1)
    sleep 1
    # Started elsewhere than in the tables' folder, it would show the error box first.
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q NORMAL || fail "the shortcut's start shows an error box"
    fee=$(copied_fee "$window")
    [ "$fee" = " 28,902.28 €" ] || fail "through the shortcut, fee \"$fee\" instead of \" 28,902.28 €\""
    xdotool windowactivate --sync "$window" key alt+F4
    wineserver -w
fi

timeout 120 wine 'C:\VEMRO-test\Uninstall.exe' /S >/dev/null 2>&1 || fail "the uninstaller failed"
# The uninstaller goes on from a copy of itself.
for _ in $(seq 50); do [ -e "$target/vemro.exe" ] || break; sleep 0.2; done
wineserver -w
[ -e "$target/vemro.exe" ] && fail "the uninstaller left vemro.exe"
[ -n "$(find "$WINEPREFIX/drive_c" -name VEMRO.lnk -path '*Start Menu*')" ] && fail "the uninstaller left the shortcut"

listing=$(unzip -Z1 "$zip")
for f in vemro.exe vemro-data.exe Vemro.dat; do
    grep -q "/$f\$" <<<"$listing" || fail "the .zip lacks $f"
done

check_home_unchanged
[ "$failures" = 0 ] || exit 1
echo "installed, started through the shortcut, uninstalled"

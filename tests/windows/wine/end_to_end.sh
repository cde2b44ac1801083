#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vemro.exe under Wine as a Windows user meets it: started in a folder with the tables, the
# costs typed with the keyboard, the fee copied from its field and read from the clipboard
# (Wine hands it to X); started maximised as `start /max` asks; closed with Alt+F4 and exit
# code 0. (Wine's `start /min` asks for SW_SHOWMINIMIZED, not for the minimised window
# without activation that the program honours, as Windows' own does; it is not tried here.)
# Usage: end_to_end.sh VEMRO_EXE VEMRO_DAT
set -euo pipefail
vemro=$(realpath "$1") data=$(realpath "$2")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
cp "$vemro" "$data" "$work/"
start() { # [start options…]: starts vemro.exe in the work folder, sets $app and $window
    (cd "$work" && exec timeout 120 wine "$@") >>"$work/wine.log" 2>&1 &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VEMRO$' | head -n1)
    [ -n "$window" ] || { echo "FAIL: no window"; cat "$work/wine.log"; exit 1; }
    sleep 1
}
close() {
    xdotool windowactivate --sync "$window" key alt+F4
    local status=0
    wait "$app" || status=$?
    [ "$status" = 0 ] || fail "$1: exit code $status"
}

start vemro.exe
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q NORMAL || fail "the first window is not the main window"
fee=$(copied_fee "$window")
[ "$fee" = " 28,902.28 €" ] || fail "fee \"$fee\" for 325000 € (§ 65, zone 2, Mindestsatz), not \" 28,902.28 €\""
echo "typed 325000, copied the fee: \"$fee\""
close "normal start"

start start /max vemro.exe
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "start /max: not maximised"
close "start /max"

check_home_unchanged
[ "$failures" = 0 ] || { cat "$work/wine.log"; exit 1; }
echo "vemro.exe under Wine: all checks passed"

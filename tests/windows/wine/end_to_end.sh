#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vemro.exe under Wine as a Windows user meets it: started in a folder with the tables, the
# costs typed with the keyboard, the fee copied from its field and read from the clipboard
# (Wine hands it to X); started maximised as `start /max` asks; closed with Alt+F4 and exit
# code 0. (Wine's `start /min` asks for SW_SHOWMINIMIZED, not for the minimised window
# without activation that the program honours, as Windows' own does; it is not tried here.)
# Maximised and restored both ways a user does it: the window manager's maximise (a double
# click on the caption, as its button does) and Windows' own WM_SYSCOMMAND/SC_MAXIMIZE; the
# restored window has its laid-out size again.
# Usage: end_to_end.sh VEMRO_EXE VEMRO_DAT SEND_SYSCOMMAND_EXE
set -euo pipefail
vemro=$(realpath "$1") data=$(realpath "$2") syscommand=$(realpath "$3")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
cp "$vemro" "$data" "$work/"
start() { # [start options…]: starts vemro.exe in the work folder, sets $app and $window
    (cd "$work" && exec timeout 120 wine "$@") >>"$work/wine.log" 2>&1 &
    app=$!
    window=$(find_window '^VEMRO$') || { fail "no window"; cat "$work/wine.log"; exit 1; }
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

# Maximise and restore.
geometry() { x_query xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                                  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
size() { geometry | cut -d' ' -f3-; }
maximised() { x_query xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
normal=$(size)
is() { # maximised|restored: the window is so, and has its size
    if [ "$1" = maximised ]; then maximised && [ "$(size)" != "$normal" ]; else ! maximised && [ "$(size)" = "$normal" ]; fi
}
settle() { # maximised|restored: waits up to five seconds for the window to be so
    retry 5 is "$1" || true
    sleep 0.3 # a snap-back would come within this
}
by_window_manager() { # a double click on the caption
    read -r x y _ < <(geometry)
    xdotool mousemove $((x + 300)) $((y - 8)) click --repeat 2 --delay 80 1
}
by_syscommand() { timeout 60 wine "$syscommand" "$1" VEMRO || fail "no window VEMRO for SC_${1^^}"; }
for way in window_manager syscommand; do
    if [ $way = window_manager ]; then by_window_manager; else by_syscommand maximize; fi
    settle maximised
    read -r _ _ width height < <(geometry)
    maximised && [ "$width" -gt 618 ] || fail "$way: not maximised: ${width}x$height, $(xprop -id "$window" _NET_WM_STATE)"
    [ $way = window_manager ] && [ -n "${VEMRO_SCREENSHOT_DIR:-}" ] && import -window root "$VEMRO_SCREENSHOT_DIR/windows-maximised.png"
    if [ $way = window_manager ]; then by_window_manager; else by_syscommand restore; fi
    settle restored
    maximised && fail "$way: still maximised after restoring"
    [ "$(size)" = "$normal" ] || fail "$way: restored to $(size), not to $normal"
done
close "normal start"

start start /max vemro.exe
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "start /max: not maximised"
close "start /max"

check_home_unchanged
finish cat "$work/wine.log"

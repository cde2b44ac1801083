#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's windows under a real window manager (Xvfb with Openbox), as a user meets
# them: command-line options change nothing, a dragged border comes back to the window's
# size while maximising and restoring work, the info window is a tool window placed by the
# window manager the first time and brought back where it was moved to, and a FIFO named
# Vemro.dat holds nothing up.
# Under a tiling window manager the window accepts its cell after a few refusals, and asks
# for its size again when it floats.
# Usage: window_manager_test.sh VEMRO VEMRO_DAT
set -euo pipefail
vemro=$(realpath "$1") data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$here/../../scripts/lib/failures.sh"
cp "$data" "$work/Vemro.dat"
start_x_server --window-manager
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" # see run_e2e.sh
# Qt 6.8's xcb platform keeps its desktop services (a D-Bus connection to the XDG portal)
# for the process's life; the offscreen window tests look for leaks in the program's own code.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"

geometry() { # window → "x y width height" of its client area on the screen
    x_query xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
size() { geometry "$1" | cut -d' ' -f3-; }
has_size() { [ "$(size "$1")" = "$2" ]; } # window, size
wait_for_size() { retry 2 has_size "$@"; }  # window, size: within two seconds
start() { # [options…]: starts VEMRO, sets $app and $window
    (cd "$work" && exec "$vemro" "$@") >>"$work/vemro.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(find_window '^VEMRO$') || { fail "no window captioned VEMRO"; cat "$work/vemro.log"; exit 1; }
    xdotool windowactivate --sync "$window"
    retry 5 painted || fail "the window did not come to rest within five seconds"
}
painted() { # the window looks the same twice, a fifth of a second apart: it is drawn
    import -window "$window" "$work/painted-1.png" && sleep 0.2 && import -window "$window" "$work/painted-2.png" &&
        [ "$(compare -metric AE "$work/painted-1.png" "$work/painted-2.png" /dev/null 2>&1)" = 0 ]
}
stop() { kill "$app"; wait "$app" 2>/dev/null || true; gone "$window" || true; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; } # window
hidden() { ! shown "$1"; }
gone() { retry 2 hidden "$1"; } # window: true when it is no longer shown, within two seconds
# The top of the client area (menu, section list, radio groups), which holds no caret.
shoot_top() { import -window "$window" -crop 618x150+0+0 +repage "$work/$1"; }

# Qt's own options reach neither the toolkit nor the program.
start
shoot_top plain.png
stop
start -qwindowtitle Fremd -reverse
shoot_top with-options.png
difference=$(compare -metric AE "$work/plain.png" "$work/with-options.png" /dev/null 2>&1 || true)
[ "$difference" = 0 ] || fail "-qwindowtitle Fremd -reverse changed $difference pixels of the window"

normal=$(size "$window")
[ "${normal%% *}" = 618 ] || fail "window is $normal, not 618 pixels wide"

# Openbox resizes on Alt + right-button drag; smaller and larger, the window comes back.
for to in "-100 -120" "150 90"; do
    read -r x y _ < <(geometry "$window")
    read -r dx dy <<<"$to"
    xdotool mousemove $((x + 400)) $((y + 250)) keydown Alt_L mousedown 3 \
        mousemove $((x + 400 + dx / 2)) $((y + 250 + dy / 2)) sleep 0.2 \
        mousemove $((x + 400 + dx)) $((y + 250 + dy)) sleep 0.3 mouseup 3 keyup Alt_L
    wait_for_size "$window" "$normal" || fail "after a drag by $to the window is $(size "$window"), not $normal"
done

# A double click on the caption maximises, another restores.
toggle_maximised() {
    read -r x y _ < <(geometry "$window")
    xdotool mousemove $((x + 300)) $((y - 8)) click --repeat 2 --delay 80 1
}
maximised() { # in the state and at its size
    local width
    read -r _ _ width _ < <(geometry "$window")
    [ "$width" -gt 618 ] && x_query xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
toggle_maximised
retry 2 maximised || fail "not maximised: $(geometry "$window")"
read -r _ _ width _ < <(geometry "$window")
[ "$width" -gt 618 ] || fail "maximised window is only $width pixels wide"
toggle_maximised
wait_for_size "$window" "$normal" || fail "restored window is $(size "$window"), not $normal"

# Hilfe → Info; the menu bar sits at the top of the client area.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }
open_info() {
    local before
    before=$(shown_windows)
    xdotool mousemove --window "$window" 18 10 click 1
    retry 2 more_windows_than "$before" || { echo "FAIL: a click on Hilfe opened no menu"; exit 1; }
    xdotool mousemove --window "$window" 30 32 click 1
    info=$(find_window '^Info$') || { echo "FAIL: Hilfe → Info opened no window"; exit 1; }
    sleep 0.5
}
open_info
props=$(x_query xprop -id "$info")
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY' <<<"$props" || fail "info window is no tool window"
grep -q '^_NET_WM_ICON(' <<<"$props" && fail "info window carries an icon"
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window")" <<<"$props" ||
    fail "info window does not belong to the main window"
read -r flags functions decorations _ < <(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<<"$props" | tr -d ,)
# Motif: functions 8 minimise, 16 maximise (1 means all); decorations 32 and 64 their buttons.
[ $((flags & 1)) = 1 ] && [ $((functions & 0x19)) = 0 ] || fail "info window may be minimised or maximised"
[ $((flags & 2)) = 2 ] && [ $((decorations & 0x61)) = 0 ] || fail "info window asks for minimise or maximise buttons"
x_query xprop -id "$info" WM_NORMAL_HINTS | grep -q 'user specified location' &&
    fail "info window's first showing was not left to the window manager"
[ "$(size "$info")" = "430 268" ] || fail "info window is $(size "$info"), not 430 268"

# Moved by the window manager, closed, opened again: it comes back where it was.
placed=$(geometry "$info")
xdotool windowmove "$info" 40 50
moved_away() { [ "$(geometry "$info")" != "$placed" ]; }
retry 2 moved_away || fail "the window manager did not move the info window"
moved=$(geometry "$info")
xdotool key Return
gone "$info" || fail "Return left the info window open"
open_info
[ "$(geometry "$info")" = "$moved" ] || fail "info window reopened at $(geometry "$info"), not at $moved"
xdotool key Return
gone "$info" || fail "Return left the info window open"

xdotool windowactivate --sync "$window" key alt+F4
status=0
wait "$app" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit code $status"
# A FIFO named Vemro.dat (no writer) blocks nothing: the error box, then the window.
mkdir "$work/fifo" && mkfifo "$work/fifo/Vemro.dat"
(cd "$work/fifo" && exec "$vemro") >>"$work/vemro.log" 2>&1 &
app=$!
pids+=("$app")
if ! box=$(find_window '^VEMRO$'); then
    fail "with a FIFO as Vemro.dat no window came up"
else
    x_query xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the first window is no error box"
    xdotool windowactivate --sync "$box" key Return
    gone "$box" || fail "Return left the error box open"
    if ! window=$(find_window '^VEMRO$' "$box"); then
        fail "after the error box no main window came up"
    else
        x_query xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL ||
            fail "after the error box the window is no main window"
    fi
fi
stop

# Under a tiling window manager (i3), which keeps the window at its cell's size, the window
# gives up asking for its own after a few refusals: an idle program stays idle.
start_x_server --window-manager i3
start
wakeups() { # the program's context switches so far, all threads
    cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
sleep 3
before=$(wakeups)
sleep 5
idle=$(($(wakeups) - before))
echo "under i3: $idle wake-ups in 5 idle seconds"
[ "$idle" -lt 100 ] || fail "under i3 the idle program woke $idle times in 5 seconds"
[ "$(size "$window")" != "$normal" ] || fail "i3 did not tile the window, so the test shows nothing"
# Set floating and given another size, the window asks for its own again: the refusals of
# the tile's size do not count against a new one.
i3-msg -q "[id=$window] floating enable"
xdotool windowsize "$window" 700 500
wait_for_size "$window" "$normal" || fail "floating under i3 the window stays $(size "$window"), not $normal"
stop

finish cat "$work/vemro.log"

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that run VEMRO under a private X server. Gives a working folder
# $work (work_folder.sh), the process list $pids (all ended when the script exits, before
# $work is removed), at_exit (at_exit.sh), retry (retry.sh) and:
#   start_x_server [--window-manager [openbox|i3]] [--dpi N]
#                     starts Xvfb on a free display (a screen of $VEMRO_X_SCREEN, 1024x768x24
#                     unless set), exports DISPLAY, optionally with a
#                     window manager (Openbox, or the tiling i3) and a screen density
#                     other than 96 dpi (the Xft.dpi resource, which Qt reads).
#   find_window PATTERN [EXCLUDED]
#                     the first visible window whose name matches PATTERN (and is not
#                     EXCLUDED), waiting up to 20 seconds; windows that go away while they
#                     are listed are passed over.
#   x_query COMMAND…  an X client's query of a window, asked again for up to two seconds
#                     while the window is not there (yet, or any more).
# shellcheck source=work_folder.sh
. "$(dirname "${BASH_SOURCE[0]}")/work_folder.sh"
# shellcheck source=retry.sh
. "$(dirname "${BASH_SOURCE[0]}")/retry.sh"
pids=()
end_x_session() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
at_exit end_x_session

start_x_server() {
    local window_manager="" dpi=""
    while [ $# -gt 0 ]; do
        case $1 in
        --window-manager)
            window_manager=openbox
            case ${2:-} in openbox | i3) window_manager=$2; shift ;; esac
            ;;
        --dpi) dpi=$2; shift ;;
        esac
        shift
    done
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${VEMRO_X_SCREEN:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    retry 10 display_written_or_ended "$xvfb" || true
    exec 3>&-
    if ! [ -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    if [ -n "$dpi" ]; then echo "Xft.dpi: $dpi" | xrdb -nocpp -merge; fi
    case $window_manager in
    openbox) openbox >"$work/window-manager.log" 2>&1 & ;;
    i3)
        # No configuration file would start i3's first-run wizard.
        printf 'font pango:DejaVu Sans 8\nfocus_follows_mouse no\n' >"$work/i3.config"
        i3 -c "$work/i3.config" >"$work/window-manager.log" 2>&1 &
        ;;
    *) return 0 ;;
    esac
    pids+=($!)
    # A window manager announces itself on the root window once it manages the screen.
    retry 10 window_manager_announced && return 0
    echo "the window manager $window_manager did not start:" >&2
    cat "$work/window-manager.log" >&2
    exit 1
}

# Xvfb (process PID) has written its display's number, or has ended.
display_written_or_ended() { [ -s "$work/display" ] || ! kill -0 "$1" 2>/dev/null; } # PID
window_manager_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

find_window() { retry 20 visible_window "$@"; }
visible_window() { # PATTERN [EXCLUDED]: prints the first one still there
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$id" = "${2:-}" ] && continue
        xwininfo -id "$id" >/dev/null 2>&1 && { echo "$id"; return 0; }
    done
    return 1
}

x_query() {
    if retry 2 x_answer "$@"; then printf '%s\n' "$x_answer_text"; else "$@"; fi
}
x_answer() { x_answer_text=$("$@" 2>/dev/null); } # COMMAND…: its answer, kept in $x_answer_text

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the Wine tests: VEMRO's Wine prefix under an X server of their own with the
# Openbox window manager, Wine's user locale English (United States), everything ended at
# exit; $work is a temporary folder. Gives fail, skip and finish (failures.sh), retry,
# at_exit, and:
#   copied_fee WINDOW     types costs of 325000 into the window's costs field, goes on to
#                         the fee (entering selects it), copies it and prints the clipboard
#   check_home_unchanged  counts a failure when the test's home holds anything but caches, or when
#                         the prefix's user folders lead into the user's real home
# The test has a home of its own ($HOME and the XDG folders under $work): what Wine, the
# installer or the program would write outside the prefix lands there, where no other
# program on the machine writes. The prefix stays VEMRO's cached one.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
# shellcheck source=../../../scripts/windows/wine-env.sh
. "$root/scripts/windows/wine-env.sh"
# shellcheck source=../../../scripts/lib/x_session.sh
. "$root/scripts/lib/x_session.sh"
# shellcheck source=../../../scripts/lib/failures.sh
. "$root/scripts/lib/failures.sh"
start_x_server --window-manager
wine_prefix_ready
end_wine() { wineserver -k 2>/dev/null || true; }
at_exit end_wine
export LC_ALL=C.UTF-8

real_home=${HOME:-/nonexistent}
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_STATE_HOME=$work/home/.local/state XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
check_home_unchanged() {
    local written links
    written=$(find "$HOME" -mindepth 1 -path "$XDG_CACHE_HOME" -prune -o -print 2>/dev/null | head -n 5)
    [ -z "$written" ] || fail "written into the home folder: $(tr '\n' ' ' <<<"$written")"
    # Wine links a new prefix's Desktop, Documents, … to the home's; VEMRO's prefix has
    # folders of its own there, so nothing the program saves reaches the user's files.
    links=$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l -lname "$real_home*" 2>/dev/null | head -n 5)
    [ -z "$links" ] || fail "the prefix's user folders lead into the home: $(tr '\n' ' ' <<<"$links")"
}

clipboard_holds_text() { [ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]; }
copied_fee() {
    # From the costs field past the echo to the fee field; the keys reach the program in
    # the order they are typed.
    xdotool windowactivate --sync "$1" type --delay 80 325000
    xdotool key --delay 150 Tab Tab ctrl+c
    retry 5 clipboard_holds_text || true
    xclip -o -selection clipboard 2>/dev/null || true
}

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the Wine tests: VEMRO's Wine prefix under an X server of their own with the
# Openbox window manager, Wine's user locale English (United States), everything ended at
# exit; $work is a temporary folder. Gives fail, skip and finish (failures.sh), retry,
# at_exit, and:
#   copied_fee WINDOW     types costs of 325000 into the window's costs field, goes on to
#                         the fee (entering selects it), copies it and prints the clipboard
#   check_home_unchanged  counts a failure when anything under the home folder changed
#                         since the session began, apart from the caches (where the Wine
#                         prefix lives) and this project's build folder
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

touch "$work/session-began"
check_home_unchanged() {
    [ -n "${HOME:-}" ] && [ -d "$HOME" ] || return 0
    local changed
    changed=$(find "$HOME" -xdev \( -path "${XDG_CACHE_HOME:-$HOME/.cache}" -o -path "$root/build" -o -path "$work" \) \
        -prune -o -newer "$work/session-began" -print 2>/dev/null | head -n 5)
    [ -z "$changed" ] || fail "the home folder changed: $(tr '\n' ' ' <<<"$changed")"
}

copied_fee() {
    xdotool windowactivate --sync "$1" type --delay 80 325000
    sleep 0.5
    # From the costs field past the echo to the fee field.
    xdotool key --delay 150 Tab Tab ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null || true
}

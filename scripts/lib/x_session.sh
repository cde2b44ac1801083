# SPDX-License-Identifier: MIT
# Sourced by the scripts that run VEMRO under a private X server. Gives a temporary folder
# $work, the process list $pids (all ended, and $work removed, when the script exits) and:
#   start_x_server [--window-manager] [--dpi N]
#                     starts Xvfb on a free display, exports DISPLAY, optionally with the
#                     Openbox window manager and a screen density other than 96 dpi
#                     (the Xft.dpi resource, which Qt reads).
work=$(mktemp -d)
pids=()
end_x_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap end_x_session EXIT

start_x_server() {
    local window_manager=no dpi=
    while [ $# -gt 0 ]; do
        case $1 in
        --window-manager) window_manager=yes ;;
        --dpi) dpi=$2; shift ;;
        esac
        shift
    done
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    exec 3>&-
    export DISPLAY=":$(head -n1 "$work/display")"
    if [ -n "$dpi" ]; then echo "Xft.dpi: $dpi" | xrdb -nocpp -merge; fi
    if [ "$window_manager" = yes ]; then
        openbox >"$work/openbox.log" 2>&1 &
        pids+=($!)
        sleep 0.5
    fi
}

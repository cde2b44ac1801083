#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, as the Windows build's tests do: in a Wine prefix of
# its own (made once, with Wine's fonts copied into its Fonts folder, without which "MS Sans
# Serif" falls back to a serif font) and under an X server of its own with the Openbox
# window manager. Ends the program after $VEMRO_WINE_TIMEOUT seconds (300): a Qt program
# that cannot start shows a modal box and waits. Exits with the program's exit code.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS…]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vemro/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko prompts

# shellcheck source=../lib/x_session.sh
. "$here/../lib/x_session.sh"
start_x_server --window-manager

if [ ! -f "$WINEPREFIX/.vemro-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.vemro-ready"
fi

status=0
timeout "${VEMRO_WINE_TIMEOUT:-300}" wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"

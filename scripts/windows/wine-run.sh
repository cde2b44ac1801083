#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, as the Windows build's tests do: in VEMRO's Wine prefix
# (wine-env.sh) and under an X server of its own with the Openbox window manager. Ends the
# program after $VEMRO_WINE_TIMEOUT seconds (300): a Qt program that cannot start shows a
# modal box and waits. Exits with the program's exit code.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS…]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
# shellcheck source=../lib/x_session.sh
. "$here/../lib/x_session.sh"
start_x_server --window-manager
wine_prefix_ready

status=0
timeout "${VEMRO_WINE_TIMEOUT:-300}" wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"

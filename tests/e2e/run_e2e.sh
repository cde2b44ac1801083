#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a user gets it: started under a real X server (Xvfb, with the
# Openbox window manager) in a folder holding a fixture Vemro.dat, driven through the
# keyboard (xdotool) and read back through the accessibility bus (AT-SPI).
# Usage: run_e2e.sh VEMRO FIXTURE_DATA_FILE SAMPLES.dat
set -euo pipefail
vemro=$(realpath "$1") fixture_data_file=$(realpath "$2") samples=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"

# Tables 1 to 3 from the samples, table 4 from the published rows.
"$fixture_data_file" "$samples" "$work/Vemro.dat"

start_x_server --window-manager

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The drivers share a module: no compiled copy of it is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
# Under AddressSanitizer: Debian 12's libxkbcommon-x11 hands strndup a length beyond the
# atom names it copies (it stops at their NUL); the sanitizer's strndup check reports that
# system library, not this program.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
# Qt 6.8's xcb platform keeps its desktop services (a D-Bus connection to the XDG portal)
# for the process's life; the offscreen window tests look for leaks in the program's own code.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
dbus-run-session -- bash -c '
    # Qt joins the accessibility bus only when it runs at the program'"'"'s start.
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"
    cd "$1" && env LC_ALL=de_DE.UTF-8 "$2" >"$1/vemro.log" 2>&1 &
    app=$!
    # The accessibility client reads the desktop once: start it when the window is up.
    if ! timeout 20 xdotool search --sync --onlyvisible --name "^VEMRO\$" >/dev/null; then
        echo "FAIL: no window"; cat "$1/vemro.log"; exit 1
    fi
    sleep 1
    /usr/bin/python3 "$3/drive_and_read.py"
    driven=$?
    # A failed check leaves the window open: end the program rather than wait for it.
    if [ $driven -ne 0 ]; then kill $app; fi
    wait $app
    status=$?
    if [ $driven -ne 0 ]; then exit $driven; fi
    if [ $status -ne 0 ]; then echo "the program ended with exit code $status"; cat "$1/vemro.log"; exit 1; fi
    echo "the program ended with exit code 0"
' _ "$work" "$vemro" "$here"

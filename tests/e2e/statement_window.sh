#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# VEMRO Honorarermittlung as a user gets it: started under a real X server (Xvfb, with
# Openbox) in a folder holding a fixture Vemro.dat, driven through the keyboard and read
# back through the accessibility bus, against `vemro-data explain` for the same inputs.
# Usage: statement_window.sh VEMRO_HONORAR VEMRO_DATA FIXTURE_DATA_FILE SAMPLES.dat
set -euo pipefail
honorar=$(realpath "$1") data=$(realpath "$2") fixture_data_file=$(realpath "$3") samples=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"

"$fixture_data_file" "$samples" "$work/Vemro.dat"
# § 65, zone II, Mindestsatz as the window starts; VAT 19 % as it proposes.
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain Vemro.dat 65 II Mindestsatz 50000 --ust 19) >"$work/all.txt"
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain Vemro.dat 65 II Mindestsatz 50000 --leistungen 2-6 --ust 19) \
    >"$work/without-1.txt"

VEMRO_X_SCREEN=1280x1024x24 start_x_server --window-manager
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The drivers share a module: no compiled copy of it is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
dbus-run-session -- bash -c '
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"
    cd "$1" && env LC_ALL=de_DE.UTF-8 "$2" >"$1/honorar.log" 2>&1 &
    app=$!
    if ! timeout 20 xdotool search --sync --onlyvisible --name "^VEMRO Honorarermittlung\$" >/dev/null; then
        echo "FAIL: no window"; cat "$1/honorar.log"; exit 1
    fi
    sleep 1
    /usr/bin/python3 "$3/drive_statement.py" "$1/all.txt" "$1/without-1.txt"
    driven=$?
    if [ $driven -ne 0 ]; then kill $app; fi
    wait $app
    status=$?
    if [ $driven -ne 0 ]; then exit $driven; fi
    if [ $status -ne 0 ]; then echo "the program ended with exit code $status"; cat "$1/honorar.log"; exit 1; fi
' _ "$work" "$honorar" "$here"

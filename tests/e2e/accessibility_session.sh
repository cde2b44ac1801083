# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the end-to-end tests that drive a window through the accessibility bus, after
# x_session.sh has started the X server:
#   drive_on_accessibility_bus PROGRAM TITLE DRIVER.py [ARGUMENT…]
#       starts PROGRAM in $work, in a German locale, on a session bus of its own; once its
#       window TITLE is up, runs the driver with the arguments there. Fails when the window
#       never comes, when the driver fails (the program is then ended) or when the program
#       ends with a failure; the program's output is in $work/program.log.
drive_on_accessibility_bus() {
    : "${work:?the work folder, from x_session.sh}"
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The drivers share a module: no compiled copy of it is left in the source tree.
    export PYTHONDONTWRITEBYTECODE=1
    # Under AddressSanitizer: Debian 12's libxkbcommon-x11 hands strndup a length beyond the
    # atom names it copies (it stops at their NUL); the sanitizer's strndup check reports
    # that system library, not this program.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
    # Qt 6.8's xcb platform keeps its desktop services (a D-Bus connection to the XDG
    # portal) for the process's life; the offscreen window tests look for leaks in the
    # program's own code.
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
    dbus-run-session -- bash -c '
        work=$1 program=$2 title=$3
        shift 3
        # Qt joins the accessibility bus only when it runs at the program'"'"'s start.
        /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"
        cd "$work" || exit 1
        env LC_ALL=de_DE.UTF-8 "$program" >"$work/program.log" 2>&1 &
        app=$!
        # The accessibility client reads the desktop once: start it when the window is up.
        if ! timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null; then
            echo "FAIL: no window"; cat "$work/program.log"; exit 1
        fi
        sleep 1
        /usr/bin/python3 "$@"
        driven=$?
        # A failed check leaves the window open: end the program rather than wait for it.
        if [ $driven -ne 0 ]; then kill $app; fi
        wait $app
        status=$?
        if [ $driven -ne 0 ]; then exit $driven; fi
        if [ $status -ne 0 ]; then echo "the program ended with exit code $status"; cat "$work/program.log"; exit 1; fi
        echo "the program ended with exit code 0"
    ' _ "$work" "$@"
}

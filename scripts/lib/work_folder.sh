# SPDX-License-Identifier: MIT
# Sourced by the test scripts. Gives $work, the script's working folder: VEMRO_TEST_WORK
# when CTest gives one (a clean-up test removes it, even after a time-out), else a new
# temporary folder. The script's exit trap, which removes it, also runs when a signal ends
# the script.
if [ -n "${VEMRO_TEST_WORK:-}" ]; then
    rm -rf "$VEMRO_TEST_WORK" && mkdir -p "$VEMRO_TEST_WORK" && work=$VEMRO_TEST_WORK
else
    work=$(mktemp -d)
fi
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test scripts. Gives $work, the script's working folder: VEMRO_TEST_WORK
# when CTest gives one (a clean-up test removes it, even after a time-out), else a new
# temporary folder; removed when the script exits, also when a signal ends it.
# shellcheck source=at_exit.sh
. "$(dirname "${BASH_SOURCE[0]}")/at_exit.sh"
if [ -n "${VEMRO_TEST_WORK:-}" ]; then
    rm -rf "$VEMRO_TEST_WORK" && mkdir -p "$VEMRO_TEST_WORK" && work=$VEMRO_TEST_WORK
    unset VEMRO_TEST_WORK # a script this one runs takes a folder of its own
else
    work=$(mktemp -d)
fi
at_exit rm -rf "$work"

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test scripts: failures said and counted, and the summary at the end.
#   fail MESSAGE…     says "FAIL: MESSAGE", after the case's name when the script names the
#                     case it is at in $row, and counts it; the script goes on
#   skip REASON…      says "SKIPPED: REASON": what cannot run here, and why
#   finish [COMMAND…] the summary; after a failure runs COMMAND (a log worth seeing) and
#                     exits with 1
failures=0
fail() { echo "FAIL: ${row:+$row: }$*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; }
finish() {
    if [ "$failures" = 0 ]; then
        echo "${0##*/}: all passed"
        return 0
    fi
    [ $# = 0 ] || "$@"
    echo "${0##*/}: $failures failed"
    exit 1
}

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts: waiting for something to come true.
#   retry SECONDS COMMAND [ARGUMENT…]
#                     runs COMMAND every tenth of a second until it succeeds, for at most
#                     SECONDS (a whole number); fails when it never did
retry() {
    local tenths=$(($1 * 10)) i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

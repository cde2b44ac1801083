# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts: the one owner of the script's exit trap.
#   at_exit COMMAND [ARGUMENT…]
#                     runs COMMAND when the script exits, however it ends (a hang-up, an
#                     interrupt or a termination ends it with 129, 130 or 143); the
#                     arguments are taken as they are now, and what was registered last
#                     runs first. A command that fails does not keep the others from running.
if [ -z "${at_exit_commands+set}" ]; then
    at_exit_commands=()
    run_at_exit() {
        local i
        for ((i = ${#at_exit_commands[@]} - 1; i >= 0; i--)); do eval "${at_exit_commands[i]}" || true; done
    }
    trap run_at_exit EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
fi
at_exit() { at_exit_commands+=("$(printf '%q ' "$@")"); }

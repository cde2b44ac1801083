#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program (build.sh) and runs its tests under Wine: the core's and the
# windows' tests, the program end to end, and the installer.
# Usage: scripts/windows/test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/windows/build.sh"
ctest --test-dir "$root/build/windows" --output-on-failure

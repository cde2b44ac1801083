#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program (build.sh) and runs its tests under Wine: the core's and the
# windows' tests, the program end to end, and the installer.
# Usage: scripts/windows/test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/windows/build.sh
ctest --preset windows

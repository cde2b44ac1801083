#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test in the release build (-O2, as
# users get it) and again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# cross-builds the Windows program and runs its tests under Wine (the first run on a machine
# also builds Qt for Windows, which is then cached).
# Needs nothing but bash and apt-get (and sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
for preset in release asan clang; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
scripts/windows/test.sh

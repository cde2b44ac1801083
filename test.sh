#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: in the release build (-O2, as
# users get it), again under AddressSanitizer and UndefinedBehaviorSanitizer, the core and
# the data tool built with clang++, the libFuzzer targets; then cross-builds the Windows
# program and runs its tests under Wine (the first run on a machine also builds Qt for
# Windows, which is then cached). Tests that do not depend on the build run in the release
# build only.
# Needs nothing but bash and apt-get (and sudo when not run as root).
# Usage: ./test.sh [--linux]   (--linux, or VEMRO_TEST_LINUX_ONLY=1: without the Windows part)
set -euo pipefail
cd "$(dirname "$0")"
linux_only=${VEMRO_TEST_LINUX_ONLY:-0}
case ${1:-} in
--linux) linux_only=1 ;;
"") ;;
*) echo "usage: ./test.sh [--linux]" >&2; exit 2 ;;
esac
scripts/install-deps.sh test
for preset in release asan clang fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
[ "$linux_only" = 1 ] || scripts/windows/test.sh

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program: Qt for Windows (built once and cached, build-qt.sh),
# then vemro.exe, vemro-data.exe and their tests in build/windows (the windows preset),
# with the version block and icon linked in, and the installer and the portable .zip
# (CPack's NSIS and ZIP). Needs the Linux release build's vemro-data, which makes the
# sample Vemro.dat. Options after the script's name go to the configuration.
# Usage: scripts/windows/build.sh [-DVARIABLE=VALUE…]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
VEMRO_QT_WINDOWS=$(scripts/windows/build-qt.sh)
export VEMRO_QT_WINDOWS
[ -x build/release/tools/vemro-data ] || { cmake --preset release && cmake --build --preset release --target vemro-data; }
# A build of another Qt for Windows (before a change to how Qt is built) keeps that Qt's
# packages in its cache: configured afresh.
fresh=()
cache=build/windows/CMakeCache.txt
qt="Qt6_DIR:PATH=$VEMRO_QT_WINDOWS/lib/cmake/Qt6"
[ -f "$cache" ] && ! grep -qxF "$qt" "$cache" && fresh=(--fresh)
cmake --preset windows "${fresh[@]}" "$@"
cmake --build --preset windows
(cd build/windows && cpack -G "NSIS;ZIP" >/dev/null)

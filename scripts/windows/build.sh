#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program: Qt for Windows (built once and cached, build-qt.sh),
# then vemro.exe, vemro-data.exe and their tests in build/windows, with the version block
# and icon linked in, and the installer and the portable .zip (CPack's NSIS and ZIP).
# Needs the Linux release build's vemro-data, which makes the sample Vemro.dat.
# Usage: scripts/windows/build.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
qt=$("$root/scripts/windows/build-qt.sh")
host_tool=$root/build/release/tools/vemro-data
[ -x "$host_tool" ] || cmake --build --preset release --target vemro-data

cmake -S "$root" -B "$root/build/windows" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh" \
    -DVEMRO_HOST_DATA_TOOL="$host_tool" -DVEMRO_BUILD_BENCHMARKS=OFF
cmake --build "$root/build/windows"
(cd "$root/build/windows" && cpack -G "NSIS;ZIP" >/dev/null)

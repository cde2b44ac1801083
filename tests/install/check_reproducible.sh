#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two builds of the committed tree, cloned into two folders of different names a few seconds
# apart (so every file time differs), must give the same bytes: with --linux vemro,
# vemro-data and the .deb; with --windows vemro.exe, vemro-data.exe, the installer and the
# .zip (with Qt for Windows as built for the tests). diffoscope, where installed, says where
# two files differ.
# Usage: check_reproducible.sh --linux|--windows SOURCE_DIR
set -euo pipefail
mode=$1 source=$(realpath "$2")
# shellcheck source=../../scripts/lib/work_folder.sh
. "$source/scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$source/scripts/lib/failures.sh"
if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
    skip "$source is no git checkout, so there is no commit to build twice"
    exit 0
fi
version=$(sed -n 's/^project(VEMRO VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
commit=$(git -C "$source" rev-parse HEAD) # one commit for both, whatever lands meanwhile

build() { # FOLDER: clones the commit there and builds what the mode compares
    git clone -q "$source" "$1"
    git -C "$1" checkout -q --detach "$commit"
    cmake -S "$1" -B "$1/build/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEMRO_BUILD_TESTS=OFF \
        -DVEMRO_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$1/build/linux" >/dev/null
    if [ "$mode" = --linux ]; then
        (cd "$1/build/linux" && cpack -G DEB >/dev/null)
        return
    fi
    local qt
    qt=$("$1/scripts/windows/build-qt.sh")
    cmake -S "$1" -B "$1/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$1/scripts/windows/mingw-toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DVEMRO_HOST_DATA_TOOL="$1/build/linux/tools/vemro-data" -DVEMRO_BUILD_TESTS=OFF \
        -DVEMRO_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$1/build/windows" >/dev/null
    (cd "$1/build/windows" && cpack -G "NSIS;ZIP" >/dev/null)
}
first=$work/first-build second=$work/the-second-one
build "$first"
sleep 2
build "$second"

case $mode in
--linux) outputs=(build/linux/app/vemro build/linux/tools/vemro-data "build/linux/vemro_${version}_amd64.deb") ;;
*) outputs=(build/windows/vemro.exe build/windows/vemro-data.exe "build/windows/VEMRO-$version-win64.exe"
    "build/windows/VEMRO-$version-win64.zip") ;;
esac
for output in "${outputs[@]}"; do
    if cmp -s "$first/$output" "$second/$output"; then
        echo "same: $output ($(sha256sum <"$first/$output" | cut -c1-16))"
    else
        fail "$output differs in $(cmp -l "$first/$output" "$second/$output" 2>/dev/null | wc -l) bytes"
        command -v diffoscope >/dev/null && diffoscope "$first/$output" "$second/$output" | head -n 40
    fi
done
finish

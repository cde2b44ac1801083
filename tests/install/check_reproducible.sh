#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two builds of the committed tree, cloned into two folders of different names a few seconds
# apart (so every file time differs), must give the same bytes: with --linux vemro,
# vemro-data and the .deb; with --windows vemro.exe, vemro-data.exe, the installer and the
# .zip (with Qt for Windows as built for the tests; the Linux data tool that makes the
# Windows build's Vemro.dat is built once). diffoscope, where installed, says where two files
# differ.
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

build() { # FOLDER [HOST_DATA_TOOL]: clones the commit there and builds what the mode compares
    git clone -q "$source" "$1"
    git -C "$1" checkout -q --detach "$commit"
    if [ "$mode" = --linux ]; then
        (cd "$1" && cmake --preset app >/dev/null)
        cmake --build "$1/build/app" >/dev/null
        (cd "$1/build/app" && cpack -G DEB >/dev/null)
        return
    fi
    # The Windows build makes its Vemro.dat with the Linux data tool: the first clone builds
    # it (alone), the second takes the first one's.
    local host=${2:-} qt
    if [ -z "$host" ]; then
        (cd "$1" && cmake --preset app >/dev/null)
        cmake --build "$1/build/app" --target vemro-data >/dev/null
        host=$1/build/app/tools/vemro-data
    fi
    qt=$("$1/scripts/windows/build-qt.sh")
    (cd "$1" && VEMRO_QT_WINDOWS=$qt cmake --preset windows -DVEMRO_HOST_DATA_TOOL="$host" -DVEMRO_BUILD_TESTS=OFF \
        >/dev/null)
    cmake --build "$1/build/windows" >/dev/null
    (cd "$1/build/windows" && cpack -G "NSIS;ZIP" >/dev/null)
}
first=$work/first-build second=$work/the-second-one
build "$first"
sleep 2 # every file time of the second clone differs from the first's
build "$second" "$first/build/app/tools/vemro-data"

case $mode in
--linux) outputs=(build/app/app/vemro build/app/tools/vemro-data "build/app/vemro_${version}_amd64.deb") ;;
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

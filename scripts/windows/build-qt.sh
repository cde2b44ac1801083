#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt for Windows (x86-64, static, MinGW-w64 with POSIX threads) from Debian's own
# qt6-base source, the same Qt version as the host's, whose tools the build uses. The result
# is cached outside the work tree, keyed by Qt version, configure options and compiler
# version, so that every clone on this machine reuses it. Prints the install prefix.
# Usage: build-qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${VEMRO_CACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/vemro}

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
    -release -static -static-runtime -nomake examples -nomake tests -no-dbus -no-opengl
    -no-feature-tabletevent -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -no-icu
)
key=$(printf '%s\n' "$qt_version" "$compiler" "${options[@]}" | sha256sum | cut -c1-16)
prefix=$cache/qt-windows-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-windows-build-$key
rm -rf "$work/build" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/source"

# Debian's source package through a private apt configuration: its own source list, built
# from the archive address of the machine's own apt sources, and its own lists folder. The
# machine's apt configuration is left as it is.
archive_address() { # the first archive of the machine's sources, in either format
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed -n 's/^URIs: *//p' "$f"
    done
    [ -f /etc/apt/sources.list ] && awk '$1 == "deb" && $2 !~ /^\[/ {print $2} $1 == "deb" && $2 ~ /^\[/ {print $3}' \
        /etc/apt/sources.list
    return 0
}
archive=$(archive_address | awk '{print $1; exit}')
[ -n "$archive" ] || { echo "no Debian archive in the machine's apt sources" >&2; exit 1; }
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src $archive $suite main" >"$work/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
    -o "Debug::NoLocking=1")
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)
if [ -z "$src" ]; then
    apt-get "${apt_options[@]}" update -q >&2
    (cd "$work/source" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$qt_version" >&2)
    tar -C "$work/source" -xf "$work"/source/qt6-base_*.orig.tar.*
    src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)
fi

mkdir -p "$work/build"
(
    cd "$work/build"
    "$src/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
    cmake --build . --parallel >&2
    cmake --install . >&2
)
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

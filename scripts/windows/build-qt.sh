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
    -no-feature-tabletevent -no-feature-sql -no-feature-network
    -no-feature-concurrent -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -no-icu
)
# The key also covers this script and the toolchain file: a change to how Qt is built
# builds it again.
key=$(printf '%s\n' "$qt_version" "$compiler" "${options[@]}" "$(cat "$0" "$here/mingw-toolchain.cmake")" |
    sha256sum | cut -c1-16)
prefix=$cache/qt-windows-$key
[ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }

# Clones building at the same time take turns: the second finds the first one's result.
mkdir -p "$cache"
exec 9>"$cache/qt-windows-$key.lock"
flock 9
[ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }

work=$cache/qt-windows-build-$key
rm -rf "$work/build" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/source"

# Debian's source package through a private apt configuration: its own source list, built
# from the archives and suites of the machine's own apt sources (the release, its updates and
# its security fixes, as far as the machine uses them: the installed Qt may come from any),
# and its own lists folder. The machine's apt configuration is left as it is.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
debian_suites() { # "ARCHIVE SUITE" for each suite of this release in the machine's sources
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && awk -v RS= '/(^|\n)Types:[^\n]*deb/ {
            uris = ""; suites = ""
            n = split($0, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (lines[i] ~ /^URIs:/) { uris = lines[i]; sub(/^URIs: */, "", uris) }
                if (lines[i] ~ /^Suites:/) { suites = lines[i]; sub(/^Suites: */, "", suites) }
            }
            nu = split(uris, u, " "); ns = split(suites, s, " ")
            for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
        }' "$f"
    done
    [ -f /etc/apt/sources.list ] && awk '$1 == "deb" { if ($2 ~ /^\[/) print $3, $4; else print $2, $3 }' \
        /etc/apt/sources.list
    return 0
}
debian_suites | awk -v release="$suite" '$2 == release || index($2, release "-") == 1 { print "deb-src", $1, $2, "main" }' |
    sort -u >"$work/apt/sources.list"
[ -s "$work/apt/sources.list" ] || { echo "no $suite archive in the machine's apt sources" >&2; exit 1; }
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
    -o "Debug::NoLocking=1")
src=$work/source/qtbase
if [ ! -d "$src" ]; then
    apt-get "${apt_options[@]}" update -q >&2
    (cd "$work/source" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$qt_version" >&2)
    # Unpacked beside, then moved into place: a half-unpacked tree is never taken for a whole one.
    rm -rf "$work/source/unpacking"
    mkdir "$work/source/unpacking"
    tar -C "$work/source/unpacking" -xf "$work"/source/qt6-base_*.orig.tar.*
    mv "$(find "$work/source/unpacking" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)" "$src"
    rm -rf "$work/source/unpacking"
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

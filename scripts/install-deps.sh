#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages VEMRO needs, asking apt-get only for those not yet installed
# (quick when all is there). Two groups:
#   run    building the program and its data file, and running it (./run.sh)
#   test   all that, and what the tests, the checks and the Windows build need (./test.sh)
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

run_packages=(
    # build
    g++ cmake ninja-build pkg-config qt6-base-dev libfontconfig-dev scdoc
    # Qt's German texts for its own dialogs, built into the statement's program
    qt6-translations-l10n
    # fonts the windows ask for by name
    fonts-wine fonts-liberation
)
test_packages=(
    # unit tests, benchmarks, clang for the second compiler and libFuzzer, formatting, the
    # shell scripts' check
    libgtest-dev libbenchmark-dev clang libclang-rt-dev clang-format shellcheck
    # window tests under a real X server (also a tiling window manager), screenshots
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick librsvg2-bin openbox i3-wm
    # accessibility test
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # Windows resource check
    binutils-mingw-w64-x86-64 python3-pefile
    # Windows build: cross compiler, Qt's source through apt, Wine, the installer, clipboard
    g++-mingw-w64-x86-64-posix mingw-w64-tools perl xz-utils wine wine64 nsis xclip unzip
    # the guide as HTML for Windows, which has no program for Markdown
    cmark
    # package, desktop-file, manual-page checks
    dpkg-dev file desktop-file-utils appstream lintian groff-base man-db dex
    # the fee statement's PDF read back
    poppler-utils
)

case ${1:-} in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/install-deps.sh run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or install sudo." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

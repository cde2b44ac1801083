#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks its contents and dependencies, and has
# Debian's own checker, lintian, find neither errors nor warnings in it.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/vemro_*_amd64.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/vemro ./usr/bin/vemro-data ./usr/share/vemro/Vemro.dat \
    ./usr/share/applications/example.vemro.VEMRO.desktop ./usr/share/icons/hicolor/32x32/apps/vemro.png \
    ./usr/share/metainfo/example.vemro.VEMRO.metainfo.xml ./usr/share/doc/vemro/copyright \
    ./usr/share/doc/vemro/changelog.gz ./usr/share/man/man1/vemro.1.gz ./usr/share/man/man1/vemro-data.1.gz \
    ./usr/share/bash-completion/completions/vemro-data ./usr/libexec/vemro/vemro-menu ./usr/share/doc/vemro/Anleitung.md; do
    grep -qx "$f" <<<"$contents" || fail "package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in fonts-wine fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "\b$d\b" <<<"$depends" || fail "no dependency on $d"
done
[ "$(dpkg-deb -f "$deb" Version)" = 1.1.0.0 ] || fail "version"
dpkg-deb --ctrl-tarfile "$deb" >/dev/null
tmp=$(mktemp -d)
dpkg-deb -x "$deb" "$tmp"
grep -qx "Exec=/usr/libexec/vemro/vemro-menu" "$tmp/usr/share/applications/example.vemro.VEMRO.desktop" ||
    fail "desktop entry's command"
grep -q '^    cd "/usr/share/vemro"' "$tmp/usr/libexec/vemro/vemro-menu" &&
    grep -q '^exec "/usr/bin/vemro"' "$tmp/usr/libexec/vemro/vemro-menu" || fail "the menu command's folders"
rm -rf "$tmp"
# Overrides, if ever needed, stand in the package with a one-line reason each.
lintian --fail-on error,warning --no-tag-display-limit "$deb" || fail "lintian: $(lintian "$deb" 2>&1 | head -n 20)"
echo "package complete, lintian clean"

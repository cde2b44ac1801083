#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks its contents and dependencies, and has
# Debian's own checker, lintian, find neither errors nor warnings in it.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=../../scripts/lib/work_folder.sh
. "$(dirname "$0")/../../scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
out=$work
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/vemro_*_amd64.deb)
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/vemro ./usr/bin/vemro-honorar ./usr/bin/vemro-data ./usr/share/vemro/Vemro.dat \
    ./usr/share/applications/example.vemro.Honorar.desktop ./usr/share/metainfo/example.vemro.Honorar.metainfo.xml \
    ./usr/share/man/man1/vemro-honorar.1.gz ./usr/libexec/vemro/vemro-honorar-menu \
    ./usr/share/applications/example.vemro.VEMRO.desktop ./usr/share/icons/hicolor/32x32/apps/vemro.png \
    ./usr/share/metainfo/example.vemro.VEMRO.metainfo.xml ./usr/share/doc/vemro/copyright \
    ./usr/share/doc/vemro/changelog.gz ./usr/share/man/man1/vemro.1.gz ./usr/share/man/man1/vemro-data.1.gz \
    ./usr/share/bash-completion/completions/vemro-data ./usr/libexec/vemro/vemro-menu ./usr/share/doc/vemro/Anleitung.md; do
    grep -qx "$f" <<<"$contents" || fail "package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# Debian 13 names the Qt libraries with the suffix of its 64-bit time (libqt6core6t64).
for d in fonts-wine fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6; do
    grep -qE "\b$d(t64)?\b" <<<"$depends" || fail "no dependency on $d"
done
[ "$(dpkg-deb -f "$deb" Version)" = 1.1.0.0 ] || fail "version"
dpkg-deb --ctrl-tarfile "$deb" >/dev/null
tmp=$work/unpacked
dpkg-deb -x "$deb" "$tmp"
grep -qx "Exec=/usr/libexec/vemro/vemro-menu" "$tmp/usr/share/applications/example.vemro.VEMRO.desktop" ||
    fail "desktop entry's command"
grep -q '^    cd "/usr/share/vemro"' "$tmp/usr/libexec/vemro/vemro-menu" &&
    grep -q '^exec "/usr/bin/vemro"' "$tmp/usr/libexec/vemro/vemro-menu" || fail "the menu command's folders"
grep -qx "Exec=/usr/libexec/vemro/vemro-honorar-menu" "$tmp/usr/share/applications/example.vemro.Honorar.desktop" &&
    grep -q '^exec "/usr/bin/vemro-honorar"' "$tmp/usr/libexec/vemro/vemro-honorar-menu" ||
    fail "the statement's menu entry"
# The installed programs as Debian hardens its own: position-independent, a read-only
# relocation table bound at start-up, the stack protector; and no RUNPATH or RPATH, so that
# they take Qt from the system's folders only.
for program in usr/bin/vemro usr/bin/vemro-honorar usr/bin/vemro-data; do
    dynamic=$(readelf -dW "$tmp/$program")
    grep -q 'FLAGS_1.*NOW.*PIE' <<<"$dynamic" && grep -q '(FLAGS).*BIND_NOW' <<<"$dynamic" ||
        fail "$program is not bound at start-up or not position-independent"
    grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" && fail "$program has a run path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
    grep -q GNU_RELRO <<<"$(readelf -lW "$tmp/$program")" || fail "$program has no read-only relocations"
    grep -q ' __stack_chk_fail' <<<"$(readelf --dyn-syms -W "$tmp/$program")" || fail "$program has no stack protector"
done
# Overrides, if ever needed, stand in the package with a one-line reason each.
lintian --fail-on error,warning --no-tag-display-limit "$deb" || fail "lintian: $(lintian "$deb" 2>&1 | head -n 20)"
finish

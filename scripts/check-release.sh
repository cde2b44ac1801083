#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the README's two set-up commands on a fresh Debian of the given release: a new
# `debootstrap --variant=minbase` chroot from the machine's own Debian archive, the committed
# tree copied in, then ./test.sh and ./run.sh (started on the offscreen platform, and ended
# once the program runs), as root or, with --user, as a user with sudo, and then the README's
# install commands after ./run.sh, typed in the order given (as root without sudo), and the
# installed programs started. Prints each command's time and how many packages it
# installed. Needs root and Debian's archive.
# ./test.sh runs in its two halves, as it would itself: its Linux presets first (a compile
# break shows in minutes and ends the check there), then its Windows part. The bare base
# system debootstrap makes is kept as a tarball (a week at most) and the packages apt-get
# fetches are kept too, both in VEMRO_CHECK_CACHE (/var/cache/vemro-check-release): every
# run still starts from a bare system and installs every package itself.
# Usage: scripts/check-release.sh RELEASE [--user]   (RELEASE: bookworm, trixie, …)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/at_exit.sh
. "$root/scripts/lib/at_exit.sh"
# shellcheck source=lib/failures.sh
. "$root/scripts/lib/failures.sh"
release=${1:?usage: scripts/check-release.sh RELEASE [--user]}
as_user=0
[ "${2:-}" = --user ] && as_user=1
[ "$(id -u)" = 0 ] || { echo "check-release.sh needs root (debootstrap, chroot)" >&2; exit 2; }

# The Debian archive this machine's apt uses (not its security archive).
mirror=$(
    { awk '/^URIs:/ { print $2 }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
      awk '$1 == "deb" { print ($2 ~ /^\[/ ? $3 : $2) }' /etc/apt/sources.list 2>/dev/null || true; } |
        awk '!/security/ && !found { print; found = 1 }'
)
[ -n "$mirror" ] || { echo "no Debian archive in the machine's apt sources" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

dir=$(mktemp -d "/var/tmp/vemro-$release.XXXXXX")
chmod 755 "$dir" # the chroot's root: every user must pass it
mounted=()
clean_up() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    [ -n "${VEMRO_KEEP_CHROOT:-}" ] || rm -rf --one-file-system "$dir"
}
at_exit clean_up
cache=${VEMRO_CHECK_CACHE:-/var/cache/vemro-check-release}
base=$cache/$release-$(printf '%s' "$mirror" | md5sum | cut -c1-12).tar
mkdir -p "$cache/archives-$release/partial"
if [ -n "$(find "$base" -mtime -7 2>/dev/null)" ]; then
    echo "== the bare $release of $(date -r "$base" +%F) from $base into $dir"
    tar -x -C "$dir" -f "$base"
else
    echo "== debootstrap $release from $mirror into $dir"
    debootstrap --variant=minbase "$release" "$dir" "$mirror" >"$dir.log" 2>&1 || { tail -n 20 "$dir.log"; exit 1; }
    chroot "$dir" apt-get clean
    tar -c -C "$dir" -f "$base.new" . && mv "$base.new" "$base"
fi
for m in proc sys dev dev/pts dev/shm var/cache/apt/archives; do
    mkdir -p "$dir/$m"
    case $m in
    proc) mount -t proc proc "$dir/proc" ;;
    sys) mount -t sysfs sys "$dir/sys" ;;
    var/cache/apt/archives) mount --bind "$cache/archives-$release" "$dir/$m" ;;
    *) mount --bind "/$m" "$dir/$m" ;;
    esac
    mounted+=("$dir/$m")
done
cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true

home=/root
in_chroot=(chroot "$dir")
if [ "$as_user" = 1 ]; then
    chroot "$dir" bash -c 'apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends sudo >/dev/null &&
        useradd -m builder && echo "builder ALL=(ALL) NOPASSWD:ALL" >/etc/sudoers.d/builder'
    home=/home/builder
    in_chroot=(chroot --userspec=builder:builder "$dir" env HOME=/home/builder USER=builder)
fi
mkdir -p "$dir$home/vemro"
git -C "$root" archive HEAD | tar -x -C "$dir$home/vemro"
[ "$as_user" = 1 ] && chroot "$dir" chown -R builder:builder "$home/vemro"

packages() { chroot "$dir" dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$'; }
run() { # NAME COMMAND: runs COMMAND in the tree, says how long it took and what it installed
    local before start status=0
    before=$(packages) start=$(date +%s)
    "${in_chroot[@]}" bash -c "cd $home/vemro || exit 1; $2" >"$dir.$1.log" 2>&1 || status=$?
    echo "$1: exit $status, $(($(date +%s) - start)) s, $(($(packages) - before)) packages installed (log $dir.$1.log)"
    return "$status"
}
echo "== ./test.sh on $release as $([ "$as_user" = 1 ] && echo 'a user with sudo' || echo root)"
# ./test.sh is its Linux presets (./test.sh --linux), then scripts/windows/test.sh.
run test.sh-linux './test.sh --linux' || { tail -n 30 "$dir.test.sh-linux.log"; fail "./test.sh (Linux)"; finish; }
run test.sh-windows scripts/windows/test.sh || fail "./test.sh (Windows)"
tail -n 5 "$dir.test.sh-windows.log"
# ./run.sh ends in the program, which runs until it is closed: it counts as started once the
# process it became is the program.
run run.sh 'QT_QPA_PLATFORM=offscreen ./run.sh & app=$!
    program=$PWD/build/app/app/vemro
    for _ in $(seq 1800); do
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/exe" 2>/dev/null)" = "$program" ] && { sleep 3; kill "${p#/proc/}"; wait $app; exit 0; }
        done
        kill -0 $app 2>/dev/null || exit 1
        sleep 1
    done
    exit 1' || fail "./run.sh"
# The README's install commands after ./run.sh, one by one as a user types them.
install_commands=$(sed -n '/^### After `.\/run.sh`/,/^## /p' "$root/README.md" | awk '/^```/ { inside = !inside; next } inside' |
    sed 's/  *# .*$//')
# shellcheck disable=SC2001 # at the start of each line
[ "$as_user" = 1 ] || install_commands=$(sed 's/^sudo //' <<<"$install_commands")
n=0
while IFS= read -r command; do
    n=$((n + 1))
    run "install-$n" "$command" || fail "the README's command: $command"
done <<<"$install_commands"
[ "$n" -ge 3 ] || fail "no install commands found in the README"
run installed 'for p in /usr/bin/vemro-data /usr/local/bin/vemro-data; do "$p" check /usr/share/vemro/Vemro.dat || exit 1; done
    [ -f /usr/share/man/man1/vemro-honorar.1.gz ] && /usr/bin/vemro-honorar --help' ||
    fail "the installed programs"
finish
echo "$release: both commands and the README's install commands passed"

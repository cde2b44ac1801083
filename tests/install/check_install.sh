#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks the installed tree: the programs,
# the bundled tables, for VEMRO and for VEMRO Honorarermittlung a desktop entry whose
# command starts the program in the user's folder
# of tables when it holds a Vemro.dat and on the bundled ones otherwise, the icon at the
# sizes desktops ask for and the AppStream metainfo, both validated.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=../../scripts/lib/work_folder.sh
. "$(dirname "$0")/../../scripts/lib/work_folder.sh"
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
# shellcheck source=../../scripts/lib/retry.sh
. "$(dirname "$0")/../../scripts/lib/retry.sh"
# A prefix with a blank, as "/opt/VEMRO 1.1" would be: the desktop entry must quote it.
prefix="$work/pre fix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/vemro bin/vemro-honorar bin/vemro-data share/vemro/Vemro.dat; do
    [ -f "$prefix/$f" ] || fail "missing $f"
    [ -x "$prefix/$f" ] || [ "$f" = share/vemro/Vemro.dat ] || fail "$f not executable"
done

runs_program() { [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ]; } # PID PROGRAM
home=$prefix/home-data user_home=$prefix/home
# Each program's menu entry: ID MENU_COMMAND PROGRAM.
check_menu_entry() {
    local id=$1 menu=$prefix/libexec/vemro/$2 program=$prefix/bin/$3
    local desktop=$prefix/share/applications/example.vemro.$id.desktop
    [ -f "$desktop" ] || { fail "missing the desktop entry of $3"; return; }
    grep -qxF "Exec=\"$menu\"" "$desktop" || fail "$3: desktop entry's command: $(grep Exec "$desktop")"
    [ -x "$menu" ] || fail "$3: the menu entry's command is missing or not executable"
    desktop-file-validate "$desktop" || fail "$3: desktop-file-validate"
    appstreamcli validate --no-net "$prefix/share/metainfo/example.vemro.$id.metainfo.xml" || fail "$3: appstreamcli"
    # The menu entry's command starts the program in the user's folder when it holds a
    # Vemro.dat, else in the samples' folder: where the started program stands, read from the system.
    started_in() { # XDG_DATA_HOME → the working folder of the program the menu command starts
        XDG_DATA_HOME=$1 HOME=$user_home QT_QPA_PLATFORM=offscreen "$menu" >/dev/null 2>&1 &
        local pid=$! folder=
        retry 5 runs_program "$pid" "$program" && folder=$(readlink "/proc/$pid/cwd")
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "$folder"
    }
    rm -rf "$home" "$user_home"
    mkdir -p "$home" "$user_home/.local/share"
    [ "$(started_in "$home")" = "$prefix/share/vemro" ] || fail "$3: with no tables of the user's, not started on the samples"
    [ -d "$home/vemro" ] || fail "$3: the menu command did not make the user's folder of tables"
    cp "$prefix/share/vemro/Vemro.dat" "$home/vemro/Vemro.dat"
    [ "$(started_in "$home")" = "$home/vemro" ] || fail "$3: with tables of the user's, not started in their folder"
    # A relative XDG_DATA_HOME is ignored, as the XDG rules say: the folder under the home is taken.
    mkdir -p "$user_home/.local/share/vemro"
    cp "$prefix/share/vemro/Vemro.dat" "$user_home/.local/share/vemro/Vemro.dat"
    (cd "$prefix" && for relative in home-data -x; do
        [ "$(started_in "$relative")" = "$user_home/.local/share/vemro" ] ||
            fail "$3: XDG_DATA_HOME=$relative: not started in the home's folder of tables"
    done)
    # A launcher starts the desktop entry's command as its Exec key says, blank and all.
    local pid
    pid=$(HOME=$user_home QT_QPA_PLATFORM=offscreen dex "$desktop" >dex.txt 2>&1 &
        sleep 0.1
        for _ in $(seq 50); do
            for p in /proc/[0-9]*; do
                [ "$(readlink "$p/exe" 2>/dev/null)" = "$program" ] && echo "${p#/proc/}" && exit
            done
            sleep 0.1
        done)
    [ -n "$pid" ] || fail "dex did not start $3 from the desktop entry: $(cat dex.txt)"
    [ -n "$pid" ] && kill "$pid"
    return 0
}
check_menu_entry VEMRO vemro-menu vemro
check_menu_entry Honorar vemro-honorar-menu vemro-honorar

"$prefix/bin/vemro-data" check "$prefix/share/vemro/Vemro.dat" || fail "installed tables do not check"
# The icon at every size a desktop asks for, each a PNG of its size.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vemro.png
    [ -f "$icon" ] || fail "missing icon $size x $size"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon is $(file -b "$icon")"
done
[ -f "$prefix/share/doc/vemro/Anleitung.md" ] || fail "missing the user's guide"
for page in vemro vemro-honorar vemro-data; do
    [ -f "$prefix/share/man/man1/$page.1.gz" ] || fail "missing the manual page $page(1)"
done
completion=$prefix/share/bash-completion/completions/vemro-data
[ -f "$completion" ] || fail "missing the bash completion of vemro-data"
bash "$(dirname "$0")/check_completion.sh" "$completion" || fail "the bash completion"
finish

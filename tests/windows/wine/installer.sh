#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine: its version in its file's properties; installs silently,
# with its entry in the list of installed programs (name, version, publisher, icon, size) and
# no desktop shortcuts, its Start-menu shortcut starts the program on the bundled tables (a
# fee, no error box), and the uninstaller removes it all silently again, its temporary copy
# too. Then through its pages, as a user clicks through them: German, the version in the
# title, the project's licence on the licence page (copied out of it), and on the last page
# "VEMRO starten" starting VEMRO in its folder, through the shell, and the desktop shortcuts
# asked for. It installs for the user at the desk, asking for no administrator rights. The
# portable .zip holds the same three files.
# The last page's text whole (measured by cut_texts.exe with the page's own font), at 96 dpi
# on a first install, saying the bundled tables were placed, and at 192 dpi on a reinstall over
# the user's tables, saying they were kept.
# Usage: installer.sh INSTALLER_EXE PORTABLE_ZIP LICENSE CUT_TEXTS_EXE [SCREENSHOT_FOLDER]
set -euo pipefail
installer=$(realpath "$1") zip=$(realpath "$2") licence=$(realpath "$3")
cut_texts=$(realpath "$4") shots=${5:-}
# A screen that holds the installer at 200 %.
export VEMRO_X_SCREEN=2560x1600x24
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
target=$WINEPREFIX/drive_c/VEMRO-test
own=$WINEPREFIX/drive_c/users/$(id -un)/Documents/VEMRO # the user's folder of tables
rm -rf "$target" "$own"
windows_processes() { # "name parent id" of each Windows process
    # wmic writes UTF-16 to a pipe under Wine 8, not so under Wine 10; the names are ASCII, so
    # dropping NULs and the byte-order mark reads both.
    timeout 60 wine wmic process get Name,ParentProcessId,ProcessId 2>/dev/null | tr -d '\000\376\377\r' |
        awk 'NR > 1 && NF == 3 { print tolower($1), $2, $3 }'
}

# The version the file's name gives, in the installer file's properties (Windows' Explorer
# shows them) and in its title.
version=$(basename "$installer" | sed -n 's/^VEMRO-\(.*\)-win64\.exe$/\1/p')
properties=$(/usr/bin/python3 - "$installer" <<'PE'
import pefile, sys
pe = pefile.PE(sys.argv[1])
for info in pe.FileInfo[0]:
    for table in getattr(info, 'StringTable', []):
        for key, value in sorted(table.entries.items()):
            print(key.decode() + '=' + value.decode())
PE
)
for expected in "ProductName=VEMRO" "ProductVersion=$version" "FileVersion=$version"; do
    grep -qxF "$expected" <<<"$properties" || fail "the installer's properties lack $expected: $(tr '\n' ' ' <<<"$properties")"
done
caption="Installation von VEMRO $version"

# An installer that asks for administrator rights puts the shortcuts and the folder of tables
# into the profile of whoever elevates it.
grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer" || fail "the installer asks for administrator rights"
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "the installer failed"
wineserver -w
for f in vemro.exe vemro-data.exe vemro-honorar.exe vemro-honorar.com LIESMICH.txt Anleitung.md Anleitung.html "Honorartafeln 2002/Vemro.dat" Uninstall.exe; do
    [ -f "$target/$f" ] || fail "not installed: $f"
done
[ -e "$target/Vemro.dat" ] && fail "the bundled tables were put where VEMRO would read them in the program's folder"
cmp -s "$own/Vemro.dat" "$target/Honorartafeln 2002/Vemro.dat" || fail "the user's folder got no copy of the bundled tables"
profile=$WINEPREFIX/drive_c/users/$(id -un)
shortcut=$(find "$profile" -name VEMRO.lnk -path '*Start Menu*' | head -n1)
[ -n "$shortcut" ] || fail "no shortcut in the user's own Start menu"
# Installed for the user alone, it leaves the places of all users as they were: their Start
# menu and desktop, and the machine's part of the registry.
all_users=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users/Public" -iname '*VEMRO*' 2>/dev/null | head -n 3)
[ -z "$all_users" ] || fail "installed into all users' places: $(tr '\n' ' ' <<<"$all_users")"
grep -qiF 'Uninstall\\VEMRO]' "$WINEPREFIX/system.reg" && fail "the entry in the list of programs is the machine's, not the user's"
# The desktop is the user's: a silent install puts nothing there.
desktop_shortcuts=("$profile/Desktop/VEMRO.lnk" "$profile/Desktop/VEMRO Honorarermittlung.lnk")
for link in "${desktop_shortcuts[@]}"; do
    [ -e "$link" ] && fail "a silent install made ${link##*/drive_c/} unasked"
done
statement_shortcut="${shortcut%/*}/VEMRO Honorarermittlung.lnk"
# The guide as a web page, rendered from the same Markdown, in the Start menu.
grep -q '<h2>Die Honorarermittlung drucken</h2>' "$target/Anleitung.html" 2>/dev/null ||
    fail "the installed Anleitung.html is not the guide rendered"
[ -f "${shortcut%/*}/Anleitung.lnk" ] || fail "no Start-menu shortcut to the guide"
# The console of the Start menu finds vemro-data in the folder of tables: LIESMICH.txt's
# commands, typed there as they stand in a fresh install, all succeed.
console=${shortcut%/*}/VEMRO-Eingabeaufforderung.lnk
path_setting=$(tr -d '\0' <"$console" 2>/dev/null | grep -ao 'set "PATH=[^"]*"' | head -n1 || true)
[ -n "$path_setting" ] || fail "no VEMRO-Eingabeaufforderung in the Start menu setting the path"
tr -d '\0' <"$console" 2>/dev/null | grep -aq 'Documents\\VEMRO' || fail "VEMRO-Eingabeaufforderung does not start in Documents\\VEMRO"
# Windows' editors read it as UTF-8 by its byte-order mark.
[ "$(head -c 3 "$target/LIESMICH.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LIESMICH.txt has no byte-order mark"
readme_commands=$(tr -d '\r' <"$target/LIESMICH.txt" | sed -n 's/^  \(vemro-data .*\)$/\1/p')
[ "$(wc -l <<<"$readme_commands")" -ge 4 ] || fail "LIESMICH.txt gives no commands: $readme_commands"
# Each command in a batch file after the shortcut's own setting, as the console runs them.
while IFS= read -r command; do
    printf '@echo off\r\n%s\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$path_setting" "$command" >"$own/befehl.bat"
    (cd "$own" && timeout 60 wine cmd /c befehl.bat) >"$work/console.txt" 2>&1 ||
        fail "in the VEMRO-Eingabeaufforderung, \"$command\": $(tr -d '\r' <"$work/console.txt" | head -c 300)"
done <<<"$readme_commands"
rm -f "$own/befehl.bat"
cmp -s "$own/Vemro.dat" "$target/Honorartafeln 2002/Vemro.dat" || fail "LIESMICH.txt's build did not give the bundled tables back"
rm -f "$own/tafeln.csv"
[ -f "$statement_shortcut" ] || fail "no shortcut ${statement_shortcut##*/drive_c/}"
starts_in_tables() { # SHORTCUT…: each one's working folder (in UTF-16) is Documents\VEMRO
    local link
    for link in "$@"; do
        tr -d '\0' <"$link" 2>/dev/null | grep -aq 'Documents\\VEMRO' || fail "${link##*/drive_c/} does not start in Documents\\VEMRO"
    done
}
starts_in_tables "$shortcut" "$statement_shortcut"

# The entry in the list of installed programs, read from the prefix's registry file (Wine
# writes non-ASCII characters there as \xfc and the like).
uninstall_entry() { # VALUE → its data as the registry file holds it
    awk -v key='[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\VEMRO]' -v value="\"$1\"" '
        index($0, key) == 1 { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, value "=") == 1 { print substr($0, length(value) + 2); exit }' "$WINEPREFIX/user.reg"
}
for expected in 'DisplayName="VEMRO"' 'DisplayVersion="1.1.0.0"' 'Publisher="Ingenieurb\xfcro Beispiel"' \
    'DisplayIcon="C:\\VEMRO-test\\vemro.exe,0"' 'QuietUninstallString="\"C:\\VEMRO-test\\Uninstall.exe\" /S"'; do
    name=${expected%%=*}
    [ "$name=$(uninstall_entry "$name")" = "$expected" ] || fail "uninstall entry $name is $(uninstall_entry "$name"), not ${expected#*=}"
done
size=$(uninstall_entry EstimatedSize)
kib=$((16#${size#dword:}))
files_kib=$(du -sk "$target" | cut -f1)
[ "$kib" -gt $((files_kib * 9 / 10)) ] && [ "$kib" -le $((files_kib + 64)) ] ||
    fail "uninstall entry EstimatedSize is $kib KiB, the files take $files_kib KiB"

if [ -n "$shortcut" ]; then
    (timeout 120 wine start /unix "$shortcut") >/dev/null 2>&1 &
    window=$(find_window '^VEMRO$') || true
    sleep 1
    # Started elsewhere than in the tables' folder, it would show the error box first.
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q NORMAL || fail "the shortcut's start shows an error box"
    fee=$(copied_fee "$window")
    # § 65, zone II's minimum at 325 000 €, halfway between the 2002 table's rows for 300 000 €
    # (18 332 €) and 350 000 € (20 769 €): 18 332 + 2 437 / 2.
    [ "$fee" = " 19,550.50 €" ] || fail "through the shortcut, fee \"$fee\" instead of \" 19,550.50 €\""
    # While it runs, neither the uninstaller nor the installer touches a file: the user is
    # asked to close it (silently: cancelled, exit code 2), and the entry in the list of
    # programs stays with the files it removes.
    before=$(cd "$target" && md5sum vemro.exe vemro-honorar.exe Uninstall.exe)
    set +e
    timeout 120 wine 'C:\VEMRO-test\Uninstall.exe' /S '_?=C:\VEMRO-test' >/dev/null 2>&1
    uninstalled=$?
    timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1
    installed=$?
    set -e
    [ "$uninstalled" = 2 ] || fail "the uninstaller, VEMRO running: exit $uninstalled, not 2"
    [ "$installed" = 2 ] || fail "the installer, VEMRO running: exit $installed, not 2"
    [ "$(cd "$target" && md5sum vemro.exe vemro-honorar.exe Uninstall.exe 2>&1)" = "$before" ] ||
        fail "a program's file was changed or removed while VEMRO ran"
    timeout 60 wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VEMRO' /v DisplayName \
        >/dev/null 2>&1 || fail "the entry in the list of programs went while VEMRO ran"
    xdotool windowactivate --sync "$window" key alt+F4
    wineserver -w
fi

# The user's own tables, in their folder and (as an earlier version advised) in the program's:
# installing again and uninstalling leave both as they are.
printf 'eigene Tafeln' >"$own/Vemro.dat"
printf 'eigene Tafeln im Programmordner' >"$target/Vemro.dat"
sums=$(md5sum "$own/Vemro.dat" "$target/Vemro.dat")
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "installing again failed"
wineserver -w
[ "$(md5sum "$own/Vemro.dat" "$target/Vemro.dat")" = "$sums" ] || fail "installing again changed the user's tables"
# Where the user's folder has none, the tables of the program's folder are taken over.
rm "$own/Vemro.dat"
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "installing again failed"
wineserver -w
cmp -s "$own/Vemro.dat" "$target/Vemro.dat" || fail "the tables in the program's folder were not taken over"
# So are those in the folder of an earlier version installed for all users.
rm "$own/Vemro.dat"
earlier=$WINEPREFIX/drive_c/VEMRO-earlier
mkdir -p "$earlier"
printf 'Tafeln der früheren Version' >"$earlier/Vemro.dat"
mv "$target/Vemro.dat" "$target/Vemro.dat.aside"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VEMRO'
timeout 60 wine reg add "$uninstall_key" /v InstallLocation /d 'C:\VEMRO-earlier' /f >/dev/null 2>&1
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "installing again failed"
wineserver -w
timeout 60 wine reg delete "$uninstall_key" /f >/dev/null 2>&1
cmp -s "$own/Vemro.dat" "$earlier/Vemro.dat" || fail "the tables in an earlier version's folder were not taken over"
rm -rf "$earlier"
mv "$target/Vemro.dat.aside" "$target/Vemro.dat"
# A Vemro.dat the user put in place of the bundled tables is theirs: kept by a reinstall and the
# uninstaller; so is one in the folder where an earlier version put its samples.
printf 'eigene Tafeln statt der mitgelieferten' >"$target/Honorartafeln 2002/Vemro.dat"
mkdir -p "$target/Beispieltafeln"
printf 'eigene Tafeln statt der Beispiele' >"$target/Beispieltafeln/Vemro.dat"
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "installing again failed"
wineserver -w
[ "$(cat "$target/Honorartafeln 2002/Vemro.dat")" = 'eigene Tafeln statt der mitgelieferten' ] ||
    fail "installing again replaced the user's Vemro.dat in Honorartafeln 2002"
[ "$(cat "$target/Beispieltafeln/Vemro.dat")" = 'eigene Tafeln statt der Beispiele' ] ||
    fail "installing again replaced the user's Vemro.dat in Beispieltafeln"
sums=$(md5sum "$own/Vemro.dat" "$target/Vemro.dat" "$target/Honorartafeln 2002/Vemro.dat" "$target/Beispieltafeln/Vemro.dat")
# The keys of Qt's shared settings, as VEMRO leaves them where no other Qt program wrote there:
# empty, the group its file dialog wrote removed again (reg add gives the key it makes an
# empty default value: made as a group's parent).
qt_settings='HKCU\Software\QtProject'
timeout 60 wine reg add "$qt_settings\OrganizationDefaults\FileDialog" /v lastVisited /d 'file:///C:/' /f >/dev/null 2>&1
timeout 60 wine reg delete "$qt_settings\OrganizationDefaults\FileDialog" /f >/dev/null 2>&1
# The uninstaller goes on from a copy of itself in the temporary folder, which goes too once it
# has ended (the folders of earlier runs of the cached prefix aside).
nsis_copies() { find "$profile" -maxdepth 4 -name '~nsu*.tmp' 2>/dev/null | sort; }
copies_before=$(nsis_copies)
timeout 120 wine 'C:\VEMRO-test\Uninstall.exe' /S >/dev/null 2>&1 || fail "the uninstaller failed"
retry 10 test ! -e "$target/vemro.exe" || true
wineserver -w
[ -e "$target/vemro.exe" ] && fail "the uninstaller left vemro.exe"
[ "$(nsis_copies)" = "$copies_before" ] || fail "the uninstaller left $(comm -13 <(echo "$copies_before") <(nsis_copies))"
[ -n "$(find "$WINEPREFIX/drive_c" -name VEMRO.lnk -path '*Start Menu*')" ] && fail "the uninstaller left the shortcut"
[ -e "$statement_shortcut" ] && fail "the uninstaller left ${statement_shortcut##*/drive_c/}"
timeout 60 wine reg query "$qt_settings" >/dev/null 2>&1 && fail "the uninstaller left the empty key $qt_settings"
[ "$(md5sum "$own/Vemro.dat" "$target/Vemro.dat" "$target/Honorartafeln 2002/Vemro.dat" "$target/Beispieltafeln/Vemro.dat" 2>/dev/null)" = "$sums" ] ||
    fail "the uninstaller changed or removed the user's tables"
# shellcheck disable=SC2012 # the names are known
[ "$(ls -A "$target" | tr '\n' ' ')" = 'Beispieltafeln Honorartafeln 2002 Vemro.dat ' ] || fail "the uninstaller left $(ls -A "$target" | tr '\n' ' ')"
rm -rf "$target" "$own" # the pages below install anew

# A file of the user's named like the folder of tables stays as it is; the tables get a folder
# of their own beside it, where the shortcuts start VEMRO.
printf 'Brief an Anna' >"$own"
# And another Qt program's note there stays.
timeout 60 wine reg add "$qt_settings\OrganizationDefaults\FileDialog" /v lastVisited /d 'file:///C:/anderes' /f \
    >/dev/null 2>&1
timeout 120 wine "$installer" /S '/D=C:\VEMRO-test' >/dev/null 2>&1 || fail "installing beside a file VEMRO failed"
wineserver -w
[ "$(cat "$own" 2>/dev/null)" = 'Brief an Anna' ] || fail "the user's file Documents\VEMRO was replaced"
cmp -s "$own-Honorartafeln/Vemro.dat" "$target/Honorartafeln 2002/Vemro.dat" ||
    fail "beside a file VEMRO, the tables got no folder of their own"
tr -d '\0' <"$shortcut" 2>/dev/null | grep -aq 'Documents\\VEMRO-Honorartafeln' ||
    fail "beside a file VEMRO, the shortcut does not start in Documents\\VEMRO-Honorartafeln"
timeout 120 wine 'C:\VEMRO-test\Uninstall.exe' /S >/dev/null 2>&1 || fail "the uninstaller failed"
retry 10 test ! -e "$target/vemro.exe" || true
wineserver -w
[ "$(cat "$own" 2>/dev/null)" = 'Brief an Anna' ] || fail "the uninstaller changed the user's file Documents\VEMRO"
timeout 60 wine reg query "$qt_settings\OrganizationDefaults\FileDialog" /v lastVisited >/dev/null 2>&1 ||
    fail "the uninstaller removed another Qt program's settings"
timeout 60 wine reg delete "$qt_settings" /f >/dev/null 2>&1
rm -rf "$target" "$own" "$own-Honorartafeln"

# Through the pages: the welcome page, the licence, the folder, the files, the last page.
(timeout 180 wine "$installer") >>"$work/wine.log" 2>&1 &
if ! setup=$(find_window "^$caption\$"); then
    fail "the installer showed no window captioned \"$caption\""
else
    # A page is there when the window's picture has stopped changing after it changed.
    picture() { import -window "$setup" rgb:- 2>/dev/null | md5sum; }
    settled() { # [PICTURE BEFORE]: waits until the window shows something else, then holds still
        local last now
        last=$(picture)
        for _ in $(seq 40); do
            sleep 0.25
            now=$(picture)
            if [ -n "${1:-}" ] && [ "$now" = "$1" ]; then continue; fi
            [ "$now" = "$last" ] && return 0
            last=$now
        done
        fail "the installer's page did not settle"
    }
    press() { # KEY: presses it and waits for the next page
        local before
        before=$(picture)
        xdotool windowactivate --sync "$setup" key "$1"
        settled "$before"
    }
    # The welcome and the last page carry the wizard's picture on their left.
    wizard_pixel() { import -window "$setup" -crop 1x1+20+150 txt:- 2>/dev/null | tail -n 1 | awk '{print $3}'; }
    settled
    picture_side=$(wizard_pixel)
    [ -n "$shots" ] && import -window "$setup" "$shots/installer-welcome.png"
    press Return # Weiter
    [ -n "$shots" ] && import -window "$setup" "$shots/installer-licence.png"
    # The licence text, selected and copied out of its box (Tab leads into it, shift+Tab
    # back to the buttons).
    copied_licence() {
        xdotool windowactivate --sync "$setup" key Tab ctrl+a ctrl+c shift+Tab
        sleep 0.3
        shown=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
        [ "$(head -n 3 <<<"$shown")" = "$(head -n 3 "$licence")" ]
    }
    retry 4 copied_licence ||
        fail "the licence page shows \"$(head -n 3 <<<"$shown" | tr '\n' ' ')\", not the project's licence"
    press Return # Annehmen
    press Return # Installieren, into the folder it proposes
    on_a_wizard_page() { [ "$(wizard_pixel)" = "$picture_side" ]; }
    retry 60 on_a_wizard_page || true
    [ -f "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/VEMRO/Uninstall.exe" ] ||
        fail "the installer installed nothing into the user's programs folder"
    settled # the last page
    [ -n "$shots" ] && import -window "$setup" "$shots/installer-finish.png"
    finish_page_whole() { # WORDS the page must say
        local status=0
        timeout 60 wine "$cut_texts" "$caption" >"$work/texts.txt" 2>/dev/null || status=$?
        [ $status -eq 0 ] || fail "the last page at $(wine_dpi_now) dpi cuts its text: $(grep -a abgeschnitten "$work/texts.txt" | tr -d '\r')"
        grep -aq "$1" "$work/texts.txt" || fail "the last page does not say \"$1\": $(tr -d '\r' <"$work/texts.txt")"
    }
    wine_dpi_now() { echo "${dpi_now:-96}"; }
    finish_page_whole "liegen jetzt die Tafeln von 2002"
    installer_id=$(windows_processes | awk -v name="${installer##*/}" '$1 == tolower(name) { print $3; exit }')
    xdotool windowactivate --sync "$setup" key Return # Fertig stellen, "VEMRO starten" and the desktop ticked
    if ! started=$(find_window '^VEMRO$'); then
        fail "\"VEMRO starten\" started no VEMRO"
    else
        sleep 1
        x_query xprop -id "$started" _NET_WM_WINDOW_TYPE | grep -q NORMAL ||
            fail "\"VEMRO starten\" started VEMRO elsewhere than in its folder (an error box first)"
        # Started by the shell, not by the installer, whose rights it would inherit (Wine
        # has no elevation, but it knows who started whom).
        parent=$(windows_processes | awk '$1 == "vemro.exe" { print $2; exit }')
        [ -n "$installer_id" ] && [ -n "$parent" ] && [ "$parent" != "$installer_id" ] ||
            fail "\"VEMRO starten\": VEMRO's parent is process \"$parent\", the installer is \"$installer_id\""
        xdotool windowactivate --sync "$started" key alt+F4
    fi
    wineserver -w
    for link in "${desktop_shortcuts[@]}"; do
        [ -f "$link" ] || fail "the last page's tick made no ${link##*/drive_c/}"
    done
    starts_in_tables "${desktop_shortcuts[@]}"
    # Again at 200 %, over the user's tables (the bundled ones, now in their folder): kept.
    at_exit wine_dpi 96
    dpi_now=192
    wine_dpi 192
    (timeout 180 wine "$installer") >>"$work/wine.log" 2>&1 &
    if setup=$(find_window "^$caption\$"); then
        settled
        press Return # Weiter
        press Return # Annehmen
        press Return # Installieren
        retry 60 on_a_wizard_page || true
        settled
        [ -n "$shots" ] && import -window "$setup" "$shots/installer-finish-192dpi.png"
        finish_page_whole "liegen unverändert"
        xdotool windowactivate --sync "$setup" key Return
        started=$(find_window '^VEMRO$') && xdotool windowactivate --sync "$started" key alt+F4
    else
        fail "at 192 dpi the installer showed no window"
    fi
    wineserver -w
    wine_dpi 96
    timeout 120 wine "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\VEMRO\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
    wineserver -w
    for link in "${desktop_shortcuts[@]}"; do
        [ -e "$link" ] && fail "the uninstaller left ${link##*/drive_c/}"
    done
fi

listing=$(unzip -Z1 "$zip")
for f in vemro.exe vemro-data.exe vemro-honorar.exe vemro-honorar.com Vemro.dat LIESMICH.txt Anleitung.md Anleitung.html; do
    grep -q "/$f\$" <<<"$listing" || fail "the .zip lacks $f"
done
readme=$(unzip -p "$zip" '*/LIESMICH.txt' | tr -d '\r')
grep -q '^DIE MITGELIEFERTEN HONORARTAFELN: FASSUNG 2002$' <<<"$readme" && grep -q 'Ersetzen Sie die Vemro.dat neben' <<<"$readme" ||
    fail "the .zip's LIESMICH.txt says neither which tables it brings nor where your own go"

check_home_unchanged
finish

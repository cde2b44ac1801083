#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the screenshots in docs/ from the release build, under Xvfb with the Openbox window
# manager, in a German locale, on the bundled tables (the law's of 2002):
#   main-window.png          the window as ./run.sh shows it (96 dpi)
#   main-window-fee.png      a fee shown (§ 65, zone 2, Mindestsatz, 325.000 €), the status
#                            bar as VEMRO has it on the bundled tables
#   main-window-own-tables.png  the same on tables of the user's own (one value changed):
#                            the status bar as the window has it
#   info-window.png          the info window
#   main-window-fee-120dpi.png, info-window-120dpi.png   the same at 120 dpi
#   main-window-fee-144dpi.png, info-window-144dpi.png   and at 144 dpi
#   main-window-fee-192dpi.png, info-window-192dpi.png   and at 192 dpi (200 %)
#   main-window-fallback-fonts.png  without the Wine fonts (needs root: the fonts folder is
#                            hidden in a private mount namespace)
#   windows-wine.png         the Windows build under Wine, a fee shown
#   windows-wine-192dpi.png  the same at 200 % (LogPixels 192)
#   windows-installer-licence.png, windows-maximised.png
#                            the German installer's licence page and the maximised window,
#                            taken by the Wine tests that go through them
#   tafeln.png               vemro-data plot of the bundled tables
#   statement-window.png     VEMRO Honorarermittlung, a statement shown (its start: the 2021
#                            edition, § 52, zone 2, Basishonorarsatz; 500.000 €, 19 % VAT)
#   statement-document.png   the first page of the example's PDF (docs/beispiel.honorar, an
#                            Abschlagsrechnung), with an office of the script's own
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vemro=$root/build/release/app/vemro
docs=$root/docs
mkdir -p "$docs"

# shellcheck source=lib/x_session.sh
. "$root/scripts/lib/x_session.sh"
cp "$root/build/release/data/Vemro.dat" "$work/"
export QT_QPA_PLATFORM=xcb

start() { # [command prefix…] → $app, $window; VEMRO in $tables (the bundled ones unless set)
    (cd "${tables:-$work}" && exec env LC_ALL=de_DE.UTF-8 "$@" "$vemro") >/dev/null 2>&1 &
    app=$!
    window=$(xdotool search --sync --onlyvisible --name '^VEMRO$' | head -n1)
    xdotool windowactivate --sync "$window"
    sleep 0.5
}
shoot() { import -frame -window "$1" "$docs/$2"; echo "docs/$2 ($(identify -format '%wx%h' "$docs/$2") with its frame)"; }
type_costs() { xdotool type --delay 50 "325000"; sleep 0.3; }
shoot_info() { # file name
    # Hilfe → Info with the mouse: the menu bar sits at the top of the client area.
    xdotool mousemove --window "$window" 18 10 click 1
    sleep 0.5
    xdotool key Down Return
    info=$(xdotool search --sync --onlyvisible --name '^Info$' | head -n1)
    sleep 0.5
    shoot "$info" "$1"
    xdotool key Return
}

# The statement's window (wider than 1024 pixels), and the first page of the document it prints.
VEMRO_X_SCREEN=1400x1024x24 start_x_server --window-manager
(cd "$work" && exec env LC_ALL=de_DE.UTF-8 "$root/build/release/app/vemro-honorar") >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^VEMRO Honorarermittlung$' | head -n1)
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool type --delay 50 "500000"
xdotool key Tab
sleep 0.3
shoot "$window" statement-window.png
kill "$app"
mkdir -p "$work/config/VEMRO"
printf '%s\n' '[Buero]' 'Name=Architekturbüro Muster' 'Anschrift=Am Markt 1\n12345 Musterstadt' \
    'Telefon=0123 45678' 'EMail=info@muster-architekten.de' 'Steuernummer=12/345/67890' \
    'Bank=Sparkasse Musterstadt' 'IBAN=DE02 1203 0000 0000 2020 51' \
    >"$work/config/VEMRO/VEMRO Honorarermittlung.conf"
(cd "$work" && LC_ALL=de_DE.UTF-8 XDG_CONFIG_HOME="$work/config" "$root/build/release/app/vemro-honorar" \
    --pdf statement.pdf "$docs/beispiel.honorar")
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/statement.pdf" "$docs/statement-document"
echo "docs/statement-document.png ($(identify -format '%wx%h' "$docs/statement-document.png"))"
start_x_server --window-manager
start
shoot "$window" main-window.png
type_costs
shoot "$window" main-window-fee.png
shoot_info info-window.png
kill "$app"
# Tables of the user's own: the bundled ones with the first row's minimum of § 65 changed.
mkdir "$work/own"
"$root/build/release/tools/vemro-data" dump "$work/Vemro.dat" | sed 's/^1,\([0-9]*\),\([0-9]*\),/1,\1,1\2,/' >"$work/own/own.csv"
"$root/build/release/tools/vemro-data" build "$work/own/own.csv" -o "$work/own/Vemro.dat"
tables=$work/own start
type_costs
shoot "$window" main-window-own-tables.png
kill "$app"

export VEMRO_X_SCREEN=2560x1600x24 # room for the windows at 200 %
for dpi in 120 144 192; do
    start_x_server --window-manager --dpi "$dpi"
    start
    type_costs
    shoot "$window" "main-window-fee-${dpi}dpi.png"
    shoot_info "info-window-${dpi}dpi.png"
    kill "$app"
done

if [ "$(id -u)" -eq 0 ] && [ -d /usr/share/wine/fonts ]; then
    start_x_server --window-manager
    empty=$(mktemp -d)
    start unshare --mount sh -c "mount --bind $empty /usr/share/wine/fonts && exec \"\$0\""
    type_costs
    shoot "$window" main-window-fallback-fonts.png
    kill "$app"
    rmdir "$empty"
fi

# The Windows build under Wine, if it is built (scripts/windows/build.sh).
if [ -x "$root/build/windows/vemro.exe" ]; then
    # shellcheck source=windows/wine-env.sh
    . "$root/scripts/windows/wine-env.sh"
    start_x_server --window-manager
    wine_prefix_ready
    cp "$root/build/windows/vemro.exe" "$work/"
    shoot_wine() { # LOGPIXELS FILE: vemro.exe at that density, a fee shown
        wine_dpi "$1"
        (cd "$work" && exec wine vemro.exe) >/dev/null 2>&1 &
        app=$!
        window=$(find_window '^VEMRO$')
        xdotool windowactivate --sync "$window"
        sleep 1
        type_costs
        shoot "$window" "$2"
        xdotool key alt+F4
        wait "$app" || true
    }
    shoot_wine 96 windows-wine.png
    shoot_wine 192 windows-wine-192dpi.png
    wine_dpi 96
    wineserver -k || true
    shots=$(mktemp -d)
    package=$root/build/windows/VEMRO-$(sed -n 's/^project(VEMRO VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")-win64
    bash "$root/tests/windows/wine/installer.sh" "$package.exe" "$package.zip" "$root/LICENSE" \
        "$root/build/windows/cut_texts.exe" "$shots" >/dev/null
    VEMRO_SCREENSHOT_DIR=$shots bash "$root/tests/windows/wine/end_to_end.sh" "$root/build/windows/vemro.exe" \
        "$root/build/windows/data/Vemro.dat" "$root/build/windows/send_syscommand.exe" >/dev/null
    cp "$shots/installer-licence.png" "$docs/windows-installer-licence.png"
    cp "$shots/windows-maximised.png" "$docs/windows-maximised.png"
    rm -rf "$shots"
    echo docs/windows-installer-licence.png docs/windows-maximised.png
fi

# The plot of the bundled tables.
"$root/build/release/tools/vemro-data" plot "$work/Vemro.dat" -o "$work/tafeln.svg"
rsvg-convert "$work/tafeln.svg" -o "$docs/tafeln.png"
echo docs/tafeln.png

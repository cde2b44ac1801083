#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the screenshots in docs/ from the release build, under Xvfb with the Openbox window
# manager, in a German locale, on the bundled sample tables:
#   main-window.png          the window as `./run.sh` shows it
#   main-window-fee.png      a fee shown (§ 65, zone 2, Mindestsatz, 325.000 €)
#   info-window.png          the info window over the main window
#   main-window-fallback-fonts.png  the same without the Wine fonts (needs root: the fonts
#                            folder is hidden in a private mount namespace)
#   tafeln.png               vemro-data plot of the bundled tables
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vemro=$root/build/release/app/vemro
docs=$root/docs
mkdir -p "$docs"

# shellcheck source=lib/x_session.sh
. "$root/scripts/lib/x_session.sh"
cp "$root/build/release/data/Vemro.dat" "$work/"

start_x_server --window-manager
export QT_QPA_PLATFORM=xcb

start() { # [command prefix…] → window id
    (cd "$work" && exec env LC_ALL=de_DE.UTF-8 "$@" "$vemro") >/dev/null 2>&1 &
    app=$!
    window=$(xdotool search --sync --onlyvisible --name '^VEMRO$' | head -n1)
    xdotool windowactivate --sync "$window"
    sleep 0.5
}
shoot() { import -frame -window "$1" "$docs/$2"; echo "docs/$2"; }

start
shoot "$window" main-window.png
xdotool type --delay 50 "325000"
sleep 0.3
shoot "$window" main-window-fee.png

# Hilfe → Info with the mouse: the menu bar sits at the top of the client area.
xdotool mousemove --window "$window" 18 10 click 1
sleep 0.5
xdotool mousemove --window "$window" 30 32 click 1
xdotool search --sync --onlyvisible --name "^Info\$" >/dev/null
sleep 0.5
import -window root "$work/root.png"
convert "$work/root.png" -trim +repage "$docs/info-window.png" # the empty screen around is black
echo docs/info-window.png
xdotool key Return
kill "$app"

if [ "$(id -u)" -eq 0 ] && [ -d /usr/share/wine/fonts ]; then
    empty=$(mktemp -d)
    start unshare --mount sh -c "mount --bind $empty /usr/share/wine/fonts && exec \"\$0\""
    xdotool type --delay 50 "325000"
    sleep 0.3
    shoot "$window" main-window-fallback-fonts.png
    kill "$app"
    rmdir "$empty"
fi

# The plot of the bundled tables.
"$root/build/release/tools/vemro-data" plot "$work/Vemro.dat" -o "$work/tafeln.svg"
rsvg-convert "$work/tafeln.svg" -o "$docs/tafeln.png"
echo docs/tafeln.png

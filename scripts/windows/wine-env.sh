# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that run the Windows build under Wine. Exports WINEPREFIX (a prefix
# of VEMRO's own, cached beside the Qt build) and quiet Wine settings, and gives:
#   wine_prefix_ready   makes the prefix once, with Wine's fonts copied into its Fonts
#                       folder (a new prefix has none, and "MS Sans Serif" would fall back
#                       to a serif font), and Liberation Sans standing in for Arial, which
#                       Windows has and Wine has not; the user's folders (Desktop,
#                       Downloads, …), which Wine links to the home folder's, are folders
#                       of the prefix itself
#   wine_dpi DPI        the prefix's screen density (LogPixels: 96, 144, 192 for 100, 150,
#                       200 %), in effect for the programs started after it
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/vemro/wine-prefix}
# No Mono or Gecko prompts, and no menu builder: it would write menu entries and icons for
# every shortcut into the home folder.
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

wine_prefix_ready() {
    local ready=$WINEPREFIX/.vemro-ready-3
    [ -f "$ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
    wineserver -w
    local link
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
    done
    touch "$ready"
}

wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}

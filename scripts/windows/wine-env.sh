# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows build under Wine. Exports WINEPREFIX (a prefix
# of VEMRO's own, cached beside the Qt build) and quiet Wine settings, and gives:
#   wine_prefix_ready   makes the prefix once, with Wine's fonts copied into its Fonts
#                       folder (a new prefix has none, and "MS Sans Serif" would fall back
#                       to a serif font)
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vemro/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko prompts

wine_prefix_ready() {
    [ -f "$WINEPREFIX/.vemro-ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.vemro-ready"
}

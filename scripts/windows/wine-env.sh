# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows build under Wine. Exports WINEPREFIX (a prefix
# of VEMRO's own, cached beside the Qt build) and quiet Wine settings, and gives:
#   wine_prefix_ready   makes the prefix once, with Wine's fonts copied into its Fonts
#                       folder (a new prefix has none, and "MS Sans Serif" would fall back
#                       to a serif font), and Liberation Sans standing in for Arial, which
#                       Windows has and Wine has not
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/vemro/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko prompts

wine_prefix_ready() {
    local ready=$WINEPREFIX/.vemro-ready-2
    [ -f "$ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
    wineserver -w
    touch "$ready"
}

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# VEMRO Honorarermittlung as a user gets it: started under a real X server (Xvfb, with
# Openbox) in a folder with no Vemro.dat (the 2021 edition it starts on is built in), driven
# through the keyboard and read back through the accessibility bus, against
# `vemro-data explain --fassung 2021` for the same inputs.
# Usage: statement_window.sh VEMRO_HONORAR VEMRO_DATA
set -euo pipefail
honorar=$(realpath "$1") data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"
# shellcheck source=accessibility_session.sh
. "$here/accessibility_session.sh"

# The user's settings (the office, the recent files) are the test's own, not the user's.
export XDG_CONFIG_HOME=$work/settings

# § 52, zone II, Basishonorarsatz as the window starts; VAT 19 % as it proposes.
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain --fassung 2021 tragwerk II 0 50000 --ust 19) >"$work/all.txt"
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain --fassung 2021 tragwerk II 0 50000 --leistungen 2-6 --ust 19) \
    >"$work/without-1.txt"

VEMRO_X_SCREEN=1280x1024x24 start_x_server --window-manager
drive_on_accessibility_bus "$honorar" "VEMRO Honorarermittlung" "$here/drive_statement.py" "$work/all.txt" \
    "$work/without-1.txt"

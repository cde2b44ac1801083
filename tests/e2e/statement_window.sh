#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# VEMRO Honorarermittlung as a user gets it: started under a real X server (Xvfb, with
# Openbox) in a folder holding a fixture Vemro.dat, driven through the keyboard and read
# back through the accessibility bus, against `vemro-data explain` for the same inputs.
# Usage: statement_window.sh VEMRO_HONORAR VEMRO_DATA FIXTURE_DATA_FILE SAMPLES.dat
set -euo pipefail
honorar=$(realpath "$1") data=$(realpath "$2") fixture_data_file=$(realpath "$3") samples=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"
# shellcheck source=accessibility_session.sh
. "$here/accessibility_session.sh"

"$fixture_data_file" "$samples" "$work/Vemro.dat"
# § 65, zone II, Mindestsatz as the window starts; VAT 19 % as it proposes.
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain Vemro.dat 65 II Mindestsatz 50000 --ust 19) >"$work/all.txt"
(cd "$work" && LC_ALL=de_DE.UTF-8 "$data" explain Vemro.dat 65 II Mindestsatz 50000 --leistungen 2-6 --ust 19) \
    >"$work/without-1.txt"

VEMRO_X_SCREEN=1280x1024x24 start_x_server --window-manager
drive_on_accessibility_bus "$honorar" "VEMRO Honorarermittlung" "$here/drive_statement.py" "$work/all.txt" \
    "$work/without-1.txt"

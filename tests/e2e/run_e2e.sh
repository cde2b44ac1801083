#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a user gets it: started under a real X server (Xvfb, with the
# Openbox window manager) in a folder holding a fixture Vemro.dat, driven through the
# keyboard (xdotool) and read back through the accessibility bus (AT-SPI).
# Usage: run_e2e.sh VEMRO FIXTURE_DATA_FILE SAMPLES.dat
set -euo pipefail
vemro=$(realpath "$1") fixture_data_file=$(realpath "$2") samples=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../scripts/lib/x_session.sh
. "$here/../../scripts/lib/x_session.sh"
# shellcheck source=accessibility_session.sh
. "$here/accessibility_session.sh"

# Tables 1 to 3 from the samples, table 4 from the published rows.
"$fixture_data_file" "$samples" "$work/Vemro.dat"

start_x_server --window-manager

drive_on_accessibility_bus "$vemro" VEMRO "$here/drive_and_read.py"

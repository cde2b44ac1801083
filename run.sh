#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the release preset and starts VEMRO on the bundled
# sample tables. Needs nothing but bash and apt-get (and sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target vemro sample_data
cd build/release/data
exec ../app/vemro

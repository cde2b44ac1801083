#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running need (and nothing that only the tests need), builds
# the program and starts it on the bundled sample tables. Needs nothing but bash and
# apt-get (and sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake --preset app
cmake --build --preset app
cd build/app/data
exec ../app/vemro

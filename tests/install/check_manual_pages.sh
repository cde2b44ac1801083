#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages as man shows them: rendered with every groff warning on, none may come,
# and each has the sections a reader looks for.
# Usage: check_manual_pages.sh PAGE.1.gz...
set -euo pipefail
# shellcheck source=../../scripts/lib/failures.sh
. "$(dirname "$0")/../../scripts/lib/failures.sh"
export LC_ALL=C.UTF-8 MANWIDTH=80
for page in "$@"; do
    warnings=$(zcat "$page" | groff -ww -z -man -Tutf8 -K utf8 2>&1 || echo "groff failed")
    [ -z "$warnings" ] || fail "$page: $warnings"
    shown=$(man -l "$page" 2>&1)
    for section in NAME ÜBERSICHT BESCHREIBUNG DATEIEN WARNUNG; do
        grep -q "^$section" <<<"$shown" || fail "$page has no section $section"
    done
done
finish

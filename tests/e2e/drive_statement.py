#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives the running VEMRO Honorarermittlung window with the keyboard and reads it back
through AT-SPI: costs typed, phase 1 unticked, the totals as explain reckons them; closed,
it asks about the changes not saved.
Usage: drive_statement.py ALL_PHASES.txt WITHOUT_PHASE_1.txt (explain's statements)"""
import subprocess
import sys

import pyatspi

from atspi_driving import application, fail, find, focused, wait_for, xdotool


def statement_of(path):
    """The lines after "Honorar nach Leistungen…:" in explain's output."""
    lines = open(path, encoding="utf-8").read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("Honorar nach Leistungen"))
    return "\n".join(lines[start + 1:]).strip()


def main():
    all_phases, without_first = statement_of(sys.argv[1]), statement_of(sys.argv[2])
    app = wait_for("the program on the accessibility bus", lambda: application("VEMRO Honorarermittlung"))
    for name in ("Anrechenbare Kosten", "Leistungsphasen", "Umsatzsteuer in Prozent", "Drucken",
                 "Als PDF speichern", "Kopieren", "Bauvorhaben"):
        wait_for("a control named %r" % name, lambda n=name: find(app, lambda a: a.name == n))
    # The shown values, the totals and the path: their texts are their names, what they are
    # their descriptions.
    wait_for("the full fee", lambda: find(app, lambda a: a.description == "Honorar (100%)"))
    result = wait_for("the totals", lambda: find(app, lambda a: a.description == "Ergebnis"))
    wait_for("the calculation path", lambda: find(app, lambda a: a.description == "Rechenweg"))
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^VEMRO Honorarermittlung$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", window)
    costs = wait_for("the costs field", lambda: find(app, lambda a: a.name == "Anrechenbare Kosten"
                                                     and a.getRole() == pyatspi.ROLE_TEXT))
    wait_for("the focus in the costs field", lambda: focused(costs))

    xdotool("type", "--delay", "60", "50000")  # the costs field has the focus at the start
    wait_for("the statement of all phases (shown: %r)" % result.name, lambda: result.name.strip() == all_phases)
    print("typed 50000: the statement explain gives")

    # To the phases by their access key, phase 1 unticked with the space bar.
    xdotool("key", "--delay", "100", "alt+p", "space")
    wait_for("the statement without phase 1", lambda: result.name.strip() == without_first, seconds=10)
    print("phase 1 unticked: the statement explain gives for --leistungen 2-6")
    # Closing asks about the changes not saved: they are thrown away.
    xdotool("key", "alt+F4")
    discard = wait_for("the question before closing, its \"Verwerfen\"",
                       lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and a.name.replace("&", "") == "Verwerfen"))
    discard.queryAction().doAction(0)
    print("closed after the question, the changes thrown away")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""What the drivers of a window under test share: failing, waiting for something on the
accessibility bus, finding a control, and the keyboard through xdotool."""
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    fail("not found: %s (applications on the bus: %s)" % (what, names))


def application(*names):
    """The application on the bus of one of these names, if it is there."""
    return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name in names), None)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def focused(accessible):
    """Whether the control has the keyboard focus: keys typed then reach it."""
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)

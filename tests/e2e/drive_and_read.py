#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives the running VEMRO window with the keyboard and reads the outcome through AT-SPI."""
import subprocess

import pyatspi

from atspi_driving import application, fail, find, focused, wait_for, xdotool

FEE_CAPTION = "   Honorar  =                                      (100%)"


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = wait_for("the program on the accessibility bus", lambda: application("vemro", "VEMRO"))
    costs = wait_for("the costs field by its name",
                     lambda: find(app, lambda a: a.name == "Anrechenbare Kosten eingeben"
                                  and a.getRole() == pyatspi.ROLE_TEXT))
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^VEMRO$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", window)
    wait_for("the focus in the costs field", lambda: focused(costs))

    # From the costs field back to the section list, § 16, zone III, rate Mindestsatz.
    xdotool("key", "--delay", "100", "shift+Tab", "shift+Tab", "shift+Tab", "Up", "Tab", "Down", "Tab", "Tab")
    xdotool("type", "--delay", "60", "325000")

    # The caption label by its hint, the fee field by its name; once the last digit's fee
    # is on screen, what it shows must be right at once.
    label = wait_for("the fee caption", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                                                      and a.description == "Honoraranzeige (100%)"))
    fee = wait_for("the fee field", lambda: find(app, lambda a: a.name == "Honorar (kopierbar)"))
    wait_for("the fee of the typed costs", lambda: text_of(fee).strip() and label.name.endswith(FEE_CAPTION)
             and text_of(costs) == "325000")
    if label.name != "Gebäude                   :" + FEE_CAPTION:
        fail("caption %r" % label.name)
    if text_of(fee) != " 32.605,50 €":
        fail("fee %r" % text_of(fee))
    print("typed 325000 for § 16, zone III, Mindestsatz:", repr(text_of(fee)))

    # A screen reader's user: the costs field found by its name takes a value.
    shown = text_of(fee)
    costs.queryEditableText().setTextContents("350000")
    wait_for("a new fee", lambda: text_of(fee) != shown)
    if text_of(fee) != " 34.561,00 €":
        fail("fee for 350000 %r" % text_of(fee))
    echo = find(app, lambda a: a.name == "Anrechenbare Kosten" and a.getRole() == pyatspi.ROLE_TEXT)
    if text_of(echo) != "350.000,00":
        fail("echo %r" % text_of(echo))
    print("set 350000 through AT-SPI:", repr(text_of(fee)))

    xdotool("windowactivate", "--sync", window)
    xdotool("key", "alt+F4")


if __name__ == "__main__":
    main()

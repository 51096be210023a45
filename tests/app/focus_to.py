#!/usr/bin/python3
"""Moves the keyboard focus in the running game with Tab until it is on the named control.

  focus_to.py NAME [DESCRIPTION]
      Tab until the focused control's accessible name is NAME, or starts with NAME followed
      by ": " (a row of the Controls page, "Move left: Left"), and, when DESCRIPTION is given,
      its accessible description is DESCRIPTION (a key's row rather than the pad's row of the
      same action: "Press to choose the key of Quit")

Reads the focus over AT-SPI and presses Tab with xdotool. Exits 0 with the focus there; after
a round of every control without finding it, prints the names met and exits 1.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_game import game


def focused(node):
    """The innermost focused control under node, or None (a box of buttons may tell the focus
    of the button in it as its own)."""
    for child in node:
        if child is not None:
            found = focused(child)
            if found is not None:
                return found
    if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "frame":
        return node
    return None


def main():
    wanted = sys.argv[1]
    described = sys.argv[2] if len(sys.argv) > 2 else None
    app = game()
    met = []
    # Twice round the longest page there is, at the most.
    for _ in range(80):
        control = None
        # The state follows the Tab a moment later.
        for _ in range(20):
            # In the active window: the main window behind a modal page keeps its own focus.
            active = [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE)]
            control = focused(active[0] if active else app)
            said = None if control is None else (control.name or "", control.description or "")
            if said is not None and (not met or said != met[-1]):
                break
            time.sleep(0.05)
        name, description = said or ("", "")
        if ((name == wanted or name.startswith(wanted + ": ")) and
                (described is None or description == described)):
            return 0
        met.append(said)
        if len(met) > 2 and met.count(said) > 1 and said == met[0]:
            break
        subprocess.run(["xdotool", "key", "Tab"], check=True)
    print("the focus never came to %r; met: %r" % (wanted, met))
    return 1


sys.exit(main())

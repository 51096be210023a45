#!/usr/bin/python3
"""Starts a program and times it to the map event of its first window whose title matches.

Usage: map_time.py TITLE_REGEX TIMEOUT_S -- COMMAND...
Listens on the X server's root window for the map events of its children before the program is
started, so the moment is the server's own, not a poll's. Prints "PID MILLISECONDS" and leaves
the program running. Without a window manager a top-level window is a child of the root.
"""
import os
import re
import select
import subprocess
import sys
import time

from Xlib import X, display


def title_of(window):
    try:
        name = window.get_full_property(display_.intern_atom("_NET_WM_NAME"), 0)
        if name is not None:
            return name.value.decode("utf-8", "replace")
        name = window.get_wm_name()
        return name if isinstance(name, str) else ""
    except Exception:  # the window may be gone already
        return ""


def main():
    global display_
    pattern, timeout = re.compile(sys.argv[1]), float(sys.argv[2])
    command = sys.argv[sys.argv.index("--") + 1:]
    display_ = display.Display()
    root = display_.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    display_.sync()
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=sys.stderr, stderr=sys.stderr)
    while time.monotonic() - start < timeout:
        if program.poll() is not None:
            print("%s ended before its window was mapped" % command[0], file=sys.stderr)
            return 1
        if not display_.pending_events():
            select.select([display_.fileno()], [], [], 0.05)
            continue
        event = display_.next_event()
        if event.type == X.MapNotify:
            mapped = time.monotonic()
            if pattern.search(title_of(event.window)):
                print("%d %.1f" % (program.pid, (mapped - start) * 1000))
                sys.stdout.flush()
                os._exit(0)  # the program goes on running
    print("%s mapped no matching window in %g s" % (command[0], timeout), file=sys.stderr)
    program.kill()
    return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Pings the game's main window over and over and writes how fast it answered.

Usage: window_ping_probe.py STOP_FILE RESULT_FILE (DISPLAY from the environment). Until
STOP_FILE exists, sends a ping every 50 ms and waits up to 2 s for the answer; then writes
"PINGS LONGEST_MS" to RESULT_FILE. A window answers from its event loop, so a loop held up by
a wait on the window's thread shows as a long answer.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from monkey_x import Screen  # noqa: E402


def main():
    stop_file, result_file = sys.argv[1], sys.argv[2]
    screen = Screen(os.environ["DISPLAY"])
    pings = 0
    longest = 0.0
    while not os.path.exists(stop_file):
        mains = [w for w in screen.windows() if w.title.startswith("Kolpin Ver 2.20")]
        if mains:
            start = time.monotonic()
            screen.ping(mains[0], 2.0)
            longest = max(longest, time.monotonic() - start)
            pings += 1
        time.sleep(0.05)
    with open(result_file, "w") as out:
        out.write(f"{pings} {int(longest * 1000)}\n")


if __name__ == "__main__":
    main()

"""The running game as AT-SPI shows it, for the tests that read its accessibility tree."""
import sys
import time

import pyatspi


def game():
    """The application named kolpin on the accessibility bus, waited for up to ten seconds."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kolpin":
                return app
        time.sleep(0.1)
    sys.exit("no application named kolpin on the accessibility bus")

#!/usr/bin/python3
"""How long a window takes to answer the window manager's ping (_NET_WM_PING), alone or right
after a key press sent through XTEST, as a window manager would see it.

A Qt program answers the ping from its event loop, so the round trip is the time the window's
thread takes to come back to its loop: a key handler that blocks shows up in full.

  wm_ping.py WINDOW keys KEY COUNT GAP   press KEY COUNT times, GAP seconds apart, timing a ping
                                         sent right after each press (from the press on)
  wm_ping.py WINDOW pings SECONDS        ping every 50 ms for SECONDS

Prints one line per round trip ("ms N") and a summary ("answered A of B, median M ms, max X
ms"); a ping that is not answered within 5 s counts as 5000 ms. WINDOW is a decimal or 0x id.
"""
import select
import statistics
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event

# A ping unanswered this long counts as lost.
LOST_SECONDS = 5.0


class Pinger:
    def __init__(self, xid):
        self.d = display.Display()
        self.root = self.d.screen().root
        # The window answers by sending the ping back to the root window, to the clients that
        # listen there for changes of its structure (Qt) or of its children's.
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.window = self.d.create_resource_object("window", xid)
        self.xid = xid
        self.wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.net_wm_ping = self.d.intern_atom("_NET_WM_PING")
        self.serial = 0

    def press(self, keysym_name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.flush()

    def ping(self, started):
        """Sends a ping and waits for its answer; milliseconds from started to the answer."""
        self.serial += 1
        message = event.ClientMessage(window=self.window, client_type=self.wm_protocols,
                                      data=(32, [self.net_wm_ping, self.serial, self.xid, 0, 0]))
        self.window.send_event(message, event_mask=0, propagate=False)
        self.d.flush()
        deadline = started + LOST_SECONDS
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.wm_protocols and
                        e.data[1][0] == self.net_wm_ping and e.data[1][1] == self.serial):
                    return (time.monotonic() - started) * 1000.0
            left = deadline - time.monotonic()
            if left <= 0:
                return LOST_SECONDS * 1000.0
            select.select([self.d.fileno()], [], [], left)


def report(times):
    lost = sum(1 for t in times if t >= LOST_SECONDS * 1000.0)
    print(f"answered {len(times) - lost} of {len(times)}, median {statistics.median(times):.1f} ms,"
          f" max {max(times):.1f} ms", flush=True)


def main(argv):
    if len(argv) < 3 or argv[2] not in ("keys", "pings"):
        sys.exit(__doc__)
    pinger = Pinger(int(argv[1], 0))
    times = []
    if argv[2] == "keys":
        key, count, gap = argv[3], int(argv[4]), float(argv[5])
        for _ in range(count):
            started = time.monotonic()
            pinger.press(key)
            times.append(pinger.ping(started))
            print(f"ms {times[-1]:.1f}", flush=True)
            time.sleep(gap)
    else:
        end = time.monotonic() + float(argv[3])
        while time.monotonic() < end:
            times.append(pinger.ping(time.monotonic()))
            print(f"ms {times[-1]:.1f}", flush=True)
            time.sleep(0.05)
    report(times)


if __name__ == "__main__":
    main(sys.argv)

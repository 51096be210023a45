#!/usr/bin/env python3
"""The matcher of logged sounds to heard onsets, on drawn recordings: each case places short
bursts at moments of its own and logs the sounds at moments of its own, and the matcher must
accept exactly the cases whose every sound is heard within the tolerance of one common offset.
Usage: onsets_test.py (onsets.py beside it)."""
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 32000
TOLERANCE = 30

# (what it shows, heard at (ms of the recording), logged at (ms of the game's clock), passes)
CASES = [
    ("every sound at its moment, the clocks 500 ms apart",
     [600, 1600, 2100, 3400], [100, 1100, 1600, 2900], True),
    ("the first sound started 20 ms late, the others within 15 ms",
     [620, 1585, 2090, 3410], [100, 1100, 1600, 2900], True),
    ("one sound 45 ms late",
     [600, 1600, 2145, 3400], [100, 1100, 1600, 2900], False),
    ("one sound 45 ms late, the first sound among the late",
     [645, 1600, 2100, 3400], [100, 1100, 1600, 2900], False),
    ("a logged sound never heard",
     [600, 1600, 3400], [100, 1100, 1600, 2900], False),
    ("a sound heard that was never logged",
     [600, 1600, 2100, 2500, 3400], [100, 1100, 1600, 2900], False),
]


def recording(onsets_ms, length_ms):
    samples = [0] * (length_ms * RATE // 1000)
    for at in onsets_ms:
        start = at * RATE // 1000
        for i in range(RATE // 50):  # 20 ms, loud
            samples[start + i] = 12000 if i % 16 < 8 else -12000
    return struct.pack("<%dh" % len(samples), *samples)


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        raw, log = os.path.join(work, "sink.raw"), os.path.join(work, "turns.log")
        for shows, heard, logged, passes in CASES:
            with open(raw, "wb") as out:
                out.write(recording(heard, max(heard) + 500))
            with open(log, "w") as out:
                for n, at in enumerate(logged):
                    out.write("%d\n%d sound%d\n" % (at * 1000 - 7000, at * 1000, n))
            result = subprocess.run([sys.executable, os.path.join(HERE, "onsets.py"), raw, log,
                                     str(TOLERANCE)], capture_output=True, text=True)
            if (result.returncode == 0) != passes:
                failures += 1
                print("FAIL: %s: %s\n%s" % (shows, "refused" if passes else "accepted",
                                            result.stdout))
    if failures:
        return 1
    print("PASS: %d cases" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The shape of a fade in a recording: out (the music falls to digital silence) or in (it rises
from silence).

Usage: fade_shape.py out|in RECORDING FROM_BYTE TO_BYTE
RECORDING is raw signed 16-bit mono at 32 kHz; the fade lies between the two byte offsets, music
playing on the far side of it (before the fade out, after the fade in). The music's level is the
median RMS of the 50 ms windows of the half second of music next to the fade. A fade out must
fall from 3 dB under that level to below -60 dBFS over at least MIN_FALL_MS, and its last 10 ms
before the silence (the first 20 ms of exact zeros) must be below -60 dBFS: no step a listener
hears as a click. A fade in must be the mirror image. Prints the figures; exits non-zero when
a check fails.
"""
import math
import statistics
import struct
import sys

RATE = 32000
MS = RATE // 1000
MIN_FALL_MS = 200
QUIET_DB = -60.0


def db(samples):
    if not samples:
        return float("-inf")
    power = sum(v * v for v in samples) / len(samples)
    return 10 * math.log10(power) - 20 * math.log10(32768) if power > 0 else float("-inf")


def silence_start(samples):
    """The first sample of the first 20 ms of exact zeros, or None."""
    run = 0
    for i, v in enumerate(samples):
        run = run + 1 if v == 0 else 0
        if run == 20 * MS:
            return i - run + 1
    return None


def fade_out(samples):
    """(the music's level, the fall in ms, the level of the last 10 ms before the silence)."""
    end = silence_start(samples)
    if end is None or end < 700 * MS:
        return None
    # The music: from the start of the recording, before the fade began.
    music = statistics.median(db(samples[i:i + 50 * MS]) for i in range(0, 500 * MS, 50 * MS))
    # Walking back from the silence, 10 ms at a time: where the level last stood above -60 dBFS
    # and where it last stood within 3 dB of the music.
    quiet_at = high_at = None
    for at in range(end - 10 * MS, 0, -10 * MS):
        level = db(samples[max(0, at - 10 * MS):at + 10 * MS])
        if quiet_at is None and level >= QUIET_DB:
            quiet_at = at + 10 * MS
        if level >= music - 3:
            high_at = at
            break
    last = db(samples[end - 10 * MS:end])
    if quiet_at is None or high_at is None:
        return music, 0.0, last
    return music, (quiet_at - high_at) / MS, last


def main():
    direction, path, start, stop = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    data = open(path, "rb").read()[start:stop]
    samples = list(struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2]))
    if direction == "in":
        samples.reverse()
    shape = fade_out(samples)
    if shape is None:
        print("FAIL: no music then silence in the fade %s" % direction)
        return 1
    music, fall, last = shape
    print("fade %s: the music at %.1f dBFS, %s from 3 dB under it to -60 dBFS in %.0f ms, "
          "the 10 ms next to the silence at %.1f dBFS"
          % (direction, music, "falls" if direction == "out" else "rises", fall, last))
    failures = 0
    if fall < MIN_FALL_MS:
        print("FAIL: the fade %s takes less than %d ms" % (direction, MIN_FALL_MS))
        failures += 1
    if last >= QUIET_DB:
        print("FAIL: the fade %s steps to silence from %.1f dBFS" % (direction, last))
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Matches the sounds a game logged to the onsets heard in a recording of its sink.

Usage: onsets.py RECORDING TURN_LOG TOLERANCE_MS
The recording is raw signed 16-bit mono at 32 kHz. The turn log holds one line per turn (a time
in microseconds) and one line per sound played (a time and the sound's name). An onset is a
millisecond louder than -50 dBFS and 12 dB louder than anything in the 40 ms before
its last 5. The recording
and the log keep their own clocks: the first sound gives a first guess of the offset between
them, the median gap of the sounds matched with it the offset itself (so that a first sound
the server happened to start a little late does not shift every other), and every sound must
then be heard within TOLERANCE_MS of its logged moment, with no onset left over. Prints one line per sound and exits non-zero on a mismatch.
"""
import statistics
import struct
import sys

RATE = 32000
BLOCK = RATE // 1000  # one millisecond


def onsets(path):
    data = open(path, "rb").read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    loud = 32768 * 10 ** (-50 / 20)
    peaks = [max(abs(v) for v in samples[ms * BLOCK:(ms + 1) * BLOCK])
             for ms in range(len(samples) // BLOCK)]
    found = []
    for ms, peak in enumerate(peaks):
        # A sound that starts over one still ringing: four times (12 dB) what the 40 ms before
        # held, leaving out the last 5 (its own attack).
        before = max(peaks[max(0, ms - 45):max(0, ms - 5)], default=0)
        if peak > loud and peak > 4 * before and (not found or ms - found[-1] > 40):
            found.append(ms)
    return found


def logged_sounds(log):
    """The sounds of a turn log: (milliseconds of the game's clock, name)."""
    sounds = []
    for line in open(log):
        fields = line.split()
        if len(fields) == 2:
            sounds.append((int(fields[0]) / 1000.0, fields[1]))
    return sounds


def match(sounds, heard, tolerance):
    """Pairs each logged sound with an onset heard: (pairs (logged, name, heard), sounds missed,
    onsets left over, the offset of the recording's clock from the log's)."""

    def within(offset):
        pairs, missed, unmatched = [], [], list(heard)
        for at, name in sounds:
            near = [h for h in unmatched if abs(h - (at + offset)) <= tolerance]
            if near:
                unmatched.remove(near[0])
                pairs.append((at, name, near[0]))
            else:
                missed.append((at, name))
        return pairs, missed, unmatched

    guess = heard[0] - sounds[0][0]
    pairs, _, _ = within(guess)
    offset = statistics.median(h - at for at, _, h in pairs) if pairs else guess
    return (*within(offset), offset)


def main():
    recording, log, tolerance = sys.argv[1], sys.argv[2], float(sys.argv[3])
    sounds = logged_sounds(log)
    heard = onsets(recording)
    if not sounds:
        print("FAIL: the game logged no sound")
        return 1
    if not heard:
        print("FAIL: nothing was heard")
        return 1
    pairs, missed, unmatched, offset = match(sounds, heard, tolerance)
    for at, name, h in pairs:
        print("%-13s logged %8.1f ms, heard %+6.1f ms from it" % (name, at, h - (at + offset)))
    failures = len(missed)
    for at, name in missed:
        print("FAIL: %s logged at %.1f ms was not heard within %g ms" % (name, at, tolerance))
    for h in unmatched:
        failures += 1
        print("FAIL: a sound was heard at %.1f ms of the log that the game did not play" % (h - offset))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The effects against the music, from a game whose music and effects reached two sinks.

Usage: effects_level.py EFFECTS MUSIC SHIFT_MS TURN_LOG MARGIN_DB
EFFECTS and MUSIC are raw signed 16-bit mono recordings at 32 kHz of the sink the effects played
to and of the one the music was moved to; a moment of EFFECTS is SHIFT_MS later in MUSIC. Each
landing and wave the game logged is found in EFFECTS (as onsets.py finds sounds); its RMS over
its first 100 ms must be at least the music's RMS over the half second before it, less
MARGIN_DB. The two recordings added up (what one sink would have played) must stay below full
scale. Prints one line per sound, the medians of the landings and of the music before them,
and the peak; exits non-zero when a check fails.
"""
import math
import os
import statistics
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from onsets import logged_sounds, match, onsets  # noqa: E402

RATE = 32000
MS = RATE // 1000
EFFECT_MS = 100
BEFORE_MS = 500


def samples_of(path):
    data = open(path, "rb").read()
    return struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples)) / 32768 if samples else 0.0


def db(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def main():
    effects_path, music_path, shift, log, margin = sys.argv[1:6]
    shift, margin = float(shift), float(margin)
    effects, music = samples_of(effects_path), samples_of(music_path)
    sounds = logged_sounds(log)
    heard = onsets(effects_path)
    if not sounds or not heard:
        print("FAIL: no sound logged or none heard")
        return 1
    pairs, missed, _, _ = match(sounds, heard, 30)
    failures = 0
    measured = 0
    landings, music_levels = [], []
    for at, name in missed:
        if name == "landing" or name.startswith("wave"):
            failures += 1
            print("FAIL: %s logged at %.1f ms was not heard" % (name, at))
    for _, name, h in pairs:
        if name != "landing" and not name.startswith("wave"):
            continue
        start = int(h) * MS
        in_music = int(h + shift) * MS
        if in_music - BEFORE_MS * MS < 0 or in_music > len(music):
            continue
        effect = rms(effects[start:start + EFFECT_MS * MS])
        before = rms(music[in_music - BEFORE_MS * MS:in_music])
        over = db(effect) - db(before)
        measured += 1
        if name == "landing":
            landings.append(db(effect))
        music_levels.append(db(before))
        ok = over >= -margin
        failures += 0 if ok else 1
        print("%s %-8s at %8.0f ms: %6.1f dBFS RMS, the music before it %6.1f dBFS: %+5.1f dB"
              % ("ok  " if ok else "FAIL", name, h, db(effect), db(before), over))
    if measured == 0:
        print("FAIL: no landing or wave was measured against the music")
        failures += 1
    if landings:
        print("median: landing %.1f dBFS, music %.1f dBFS"
              % (statistics.median(landings), statistics.median(music_levels)))
    first = max(0, int(shift * MS))
    offset = int(shift * MS)
    peak = 0
    for i in range(max(0, -offset), min(len(effects), len(music) - offset)):
        peak = max(peak, abs(effects[i] + music[i + offset]))
    music_peak = max((abs(v) for v in music[first:]), default=0)
    print("peak of effects and music together %.3f of full scale (%.1f dBFS); the music alone %.3f"
          % (peak / 32768, db(peak / 32768), music_peak / 32768))
    if peak >= 32767:
        print("FAIL: effects and music together reach full scale")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

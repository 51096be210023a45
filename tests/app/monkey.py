#!/usr/bin/python3
"""Monkey test of the game's real window: random keys, clicks, dialog answers, menu items and
closes under Xvfb, with a sound server that stalls and restarts, against a sanitizer build;
counts the runs that crash or hang.

Usage: monkey.py --app APP_FOLDER --seconds N [--seed S]   (a bounded session of many runs)
       monkey.py --app APP_FOLDER --run-seed R            (replays one run)
"""
import argparse
import os
import random
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from monkey_game import Failure
from monkey_run import Run
from monkey_x import Screen, SoundServer, start_xvfb


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="folder of the built game with its assets")
    parser.add_argument("--seconds", type=float, default=90, help="length of the whole session")
    parser.add_argument("--seed", type=int, help="seed of the session (default: from the clock)")
    parser.add_argument("--run-seed", type=int, help="replay the one run of this seed")
    parser.add_argument("--verbose", action="store_true", help="print every action as it happens")
    options = parser.parse_args()

    seed = options.seed if options.seed is not None else int(time.time() * 1000) % 1_000_000
    if options.run_seed is None:
        print(f"monkey: seed {seed}, {options.seconds:g} s", flush=True)
    master = random.Random(seed)
    server, display = start_xvfb()
    sound_folder = tempfile.TemporaryDirectory(prefix="kolpin-monkey-sound-")
    sound = SoundServer(sound_folder.name)
    figures = {"runs": 0, "actions": 0, "crashes": 0, "hangs": 0}
    counts = {}
    end = time.monotonic() + options.seconds
    try:
        screen = Screen(display)
        while True:
            run_seed = options.run_seed if options.run_seed is not None else master.randrange(1 << 31)
            left = end - time.monotonic()
            if options.run_seed is None and left < 4:
                break
            run = Run(screen, options.app, run_seed, sound,
                      seconds=min(left, 25) if options.run_seed is None else 25,
                      echo=options.verbose)
            failure = None
            try:
                run.play()
            except Failure as found:
                failure = found
            finally:
                run.stop()
            figures["runs"] += 1
            figures["actions"] += run.actions
            for name, value in run.counts.items():
                counts[name] = counts.get(name, 0) + value
            print(f"run {figures['runs']}: seed {run_seed}, {run.summary()}", flush=True)
            if failure:
                figures["crashes" if failure.kind == "crash" else "hangs"] += 1
                report(failure, run, options.app)
            run.game.remove_folder()
            if options.run_seed is not None:
                break
    finally:
        sound.stop()
        server.kill()
        server.wait()
        sound_folder.cleanup()

    print("monkey: " + ", ".join(f"{value} {name}" for name, value in figures.items()))
    print("monkey: seen " + ", ".join(f"{value} {name}" for name, value in sorted(counts.items())))
    return 1 if figures["crashes"] or figures["hangs"] else 0


def report(failure, run, app):
    print(f"FAIL ({failure.kind}): {failure}", flush=True)
    print("  last actions:")
    for line in run.history:
        print("    " + line)
    print("  game output:")
    for line in run.game.report_lines():
        print("    " + line)
    print(f"  replay: {os.path.relpath(sys.argv[0])} --app {app} --run-seed {run.seed}", flush=True)


if __name__ == "__main__":
    sys.exit(main())

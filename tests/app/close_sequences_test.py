#!/usr/bin/python3
"""The program ends when its window closes, whatever comes with the close: the sequences the
monkey met, replayed under Xvfb. The game is stopped (SIGSTOP) while the close and what
follows it are sent, so it reads them in one go, as a busy game does; then it must end.

Usage: close_sequences_test.py APP_FOLDER
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from monkey_run import COMBO1, LIST1, MAIN_TITLE, START
from monkey_x import Screen, start_xvfb

END_LIMIT = 15.0  # seconds from the close to the end of the program (a sanitizer build is slow)


class Game:
    def __init__(self, app, screen):
        self.screen = screen
        self.work = tempfile.mkdtemp(prefix="kolpin-close-")
        folder = os.path.join(self.work, "app")
        os.makedirs(folder)
        for name in os.listdir(app):
            source = os.path.join(app, name)
            if name == "Images":
                shutil.copytree(source, os.path.join(folder, name))
            elif name == "kolpin" or name.endswith(".png"):
                shutil.copy2(source, folder)
        for sub in ("data", "config", "runtime", "home"):
            os.makedirs(os.path.join(self.work, sub), mode=0o700)
        env = dict(os.environ, DISPLAY=screen.name, QT_QPA_PLATFORM="xcb",
                   HOME=os.path.join(self.work, "home"),
                   XDG_DATA_HOME=os.path.join(self.work, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                   XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"),
                   PULSE_SERVER="unix:" + os.path.join(self.work, "no-sound"),
                   ASAN_OPTIONS="detect_leaks=0")
        self.log = open(os.path.join(self.work, "kolpin.log"), "wb")
        # A process group of its own, as it is stopped: a stopped member of an orphaned group
        # is woken with SIGHUP (which ends the game) when another member ends.
        self.process = subprocess.Popen(["./kolpin"], cwd=folder, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                        process_group=0)
        self.main = self.wait_for(lambda: self.main_window(), "the main window")

    def wait_for(self, find, what, limit=30.0):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            found = find()
            if found:
                return found
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended while waiting for {what}")
            time.sleep(0.05)
        raise AssertionError(f"no {what} within {limit:g} s")

    def main_window(self):
        return next((w for w in self.screen.windows() if w.title.startswith(MAIN_TITLE)), None)

    def dialogs(self):
        return [w for w in self.screen.windows()
                if not w.popup and not w.title.startswith(MAIN_TITLE)]

    def click(self, at, button=1):
        self.screen.click(self.main.x + at[0], self.main.y + at[1], number=button)

    def press(self, key):
        self.screen.key(key, True)
        self.screen.key(key, False)

    def start(self, level_6=False):
        if level_6:
            self.click(COMBO1)
            time.sleep(0.3)
            self.press("End")
            self.press("Return")
            time.sleep(0.2)
        self.click(START)
        self.screen.focus(self.main)

    def to_name_prompt(self):
        """Level 6 with Down held: lost within seconds; the message answered, the prompt open."""
        self.start(level_6=True)
        self.screen.key("Down", True)
        try:
            message = self.wait_for(lambda: self.dialogs(), "game-over message")[0]
        finally:
            self.screen.key("Down", False)
        self.screen.focus(message)
        self.press("Return")
        prompt = self.wait_for(
            lambda: [w for w in self.dialogs() if w.xid != message.xid], "name prompt")[0]
        self.screen.focus(prompt)
        self.press("x")
        time.sleep(0.2)

    def all_at_once(self, *steps):
        """Sends the steps while the game is stopped, so it reads them in one go."""
        self.process.send_signal(signal.SIGSTOP)
        try:
            for step in steps:
                step()
            self.screen.d.sync()
            time.sleep(0.2)
        finally:
            self.process.send_signal(signal.SIGCONT)

    def close(self):
        self.screen.close(self.main)

    def ended(self):
        try:
            code = self.process.wait(END_LIMIT)
        except subprocess.TimeoutExpired:
            return False, "still running %g s after the close, showing %s" % (
                END_LIMIT, self.screen.windows() or "no window")
        return code == 0, f"ended with status {code}"

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.work, ignore_errors=True)


def idle(game):
    pass


def in_game(game):
    game.start()
    time.sleep(0.5)


# What comes in one read with the close: the monkey's seeds left the program running, with no
# window, after a list or menu opened by a click queued behind the close cancelled the quit.
CASES = [
    ("a click on Choose Picture queued behind the close", idle,
     lambda g: (g.close, lambda: g.click(LIST1))),
    ("a right click for the menu queued behind the close", idle,
     lambda g: (g.close, lambda: g.click((150, 200), button=3))),
    ("a click on Start Game queued behind the close", idle,
     lambda g: (g.close, lambda: g.click(START))),
    ("a close during a game, a click on Choose Picture queued", in_game,
     lambda g: (g.close, lambda: g.click(LIST1))),
    ("a close right after the name prompt is answered", Game.to_name_prompt,
     lambda g: (lambda: g.press("Return"), g.close)),
    ("a close right after the name prompt, a click on Choose Picture queued", Game.to_name_prompt,
     lambda g: (lambda: g.press("Return"), g.close, lambda: g.click(LIST1))),
    ("a close right after the name prompt, a right click queued", Game.to_name_prompt,
     lambda g: (lambda: g.press("Return"), g.close, lambda: g.click((150, 200), button=3))),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = sys.argv[1]
    server, display = start_xvfb()
    failures = 0
    try:
        screen = Screen(display)
        for what, prepare, steps in CASES:
            game = None
            try:
                game = Game(app, screen)
                prepare(game)
                game.all_at_once(*steps(game))
                ok, how = game.ended()
            except AssertionError as error:
                ok, how = False, str(error)
            finally:
                if game is not None:
                    game.stop()
                # Whatever the case left open goes with the program; the next one starts clean.
                screen.drain()
            print(f"{'ok  ' if ok else 'FAIL'} {what}: {how}", flush=True)
            failures += not ok
    finally:
        server.kill()
        server.wait()
    print(f"{len(CASES) - failures} of {len(CASES)} sequences end the program")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""One monkey run: the game started in a folder of its own, random actions on its windows, and
the checks that tell a crash or a hang."""
import collections
import os
import random
import shutil
import signal
import struct
import subprocess
import tempfile
import time

MAIN_TITLE = "Kolpin Ver "
# Controls of the main window, in its client pixels.
START = (360, 412)
HI_SCORE = (360, 436)
LIST1 = (360, 330)
COMBO1 = (360, 378)
ROLLING = (380, 284)
STAGE = (380, 200)

GAME_KEYS = ["Left", "Right", "Up", "Down", "p", "Return", "q"]
OTHER_KEYS = ["space", "Escape", "Tab", "a", "z", "1", "KP_Enter", "Shift_L", "Control_L", "F1",
              "Home", "End", "BackSpace", "Delete", "Next", "Prior", "Menu"]
# Pieces of typed names: plain, accented, composed and decomposed, other scripts, controls.
TEXT_PIECES = ["Ann", "Bob", "x", "Zoë", "Ørjan", "Łukasz", "José", "Jose\u0301", "ß", "€uro",
               "漢字", "Привет", "😀", "  ", "12345678901234567890123", "!@#$%", "\t", "ñ", "e\u0301"]

PING_LIMIT = 5.0  # seconds a window may take to answer
EXIT_LIMIT = 15.0  # seconds from a close to the end of the program, dialogs not counted
START_LIMIT = 30.0  # seconds for the main window to appear
BURN_SHARE = 0.5  # share of one core that counts as burning it while the monkey rests
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    def __init__(self, kind, message):
        super().__init__(message)
        self.kind = kind  # "crash" or "hang"


class Run:
    def __init__(self, screen, app, seed, sound_address, seconds, echo=False):
        self.screen, self.app, self.seed = screen, app, seed
        self.rng = random.Random(seed)
        self.seconds = self.rng.uniform(min(6, seconds), seconds)
        self.actions = 0
        self.echo = echo
        self.history = collections.deque(maxlen=30)
        self.counts = collections.Counter()
        self.held = set()
        self.exit_allowed = False
        self.exit_due = None  # the program must have ended by then (a close was sent)
        self.closed_at = None
        self.closes_repeated = 0
        self.seen_dialogs = set()
        self.ended = ""
        self.process = None
        # Some runs play the music into the private sound server, the others find none.
        self.sound = sound_address if sound_address and self.rng.random() < 0.4 else None
        self.work = tempfile.mkdtemp(prefix="kolpin-monkey-")


    def start(self):
        app = self.prepare_folder()
        self.launch(app)

    def prepare_folder(self):
        """A copy of the game's folder, with or without tracks, with or without a table."""
        app = os.path.join(self.work, "app")
        os.makedirs(app)
        for name in os.listdir(self.app):
            source = os.path.join(self.app, name)
            if name == "Images" or name == "icons":
                shutil.copytree(source, os.path.join(app, name))
            elif name == "kolpin" or name.endswith((".png", ".mid")):
                shutil.copy2(source, app)
        if self.rng.random() < 0.5:
            # Half the runs play silent files: the media service sees no tracks at all.
            for name in os.listdir(app):
                if name.endswith(".mid"):
                    os.remove(os.path.join(app, name))
        if self.rng.random() < 0.4:
            self.write_table(os.path.join(app, "HoF.dat"))
        return app

    def launch(self, app):
        for folder in ("data", "config", "runtime", "home"):
            os.makedirs(os.path.join(self.work, folder), mode=0o700)
        env = dict(os.environ, DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb",
                   HOME=os.path.join(self.work, "home"),
                   XDG_DATA_HOME=os.path.join(self.work, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                   XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"),
                   PULSE_SERVER=self.sound or "unix:" + os.path.join(self.work, "no-sound"),
                   ASAN_OPTIONS="detect_leaks=1:handle_abort=1:halt_on_error=1",
                   LSAN_OPTIONS="suppressions=" + os.path.join(HERE, "monkey_lsan.supp") +
                   ":print_suppressions=0",
                   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
        env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        self.log_path = os.path.join(self.work, "kolpin.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(["./kolpin"], cwd=app, env=env, stdout=log,
                                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + START_LIMIT
        while self.main_window() is None:
            self.check_alive()
            if time.monotonic() > deadline:
                raise Failure("hang", "the main window did not appear")
            time.sleep(0.05)

    def write_table(self, path):
        """A sound Hall of Fame of ten entries, best first, whole scores as the game makes them."""
        scores = sorted((self.rng.choice([0, 10, 90, 1000, 12345, 9_999_990, 10 ** 7, 3 * 10 ** 9,
                                          self.rng.randrange(10 ** 6) * 10]) for _ in range(10)),
                        reverse=True)
        with open(path, "wb") as table:
            for score in scores:
                name = self.rng.choice(["No Name", "Ann", "Zoë", "Jürgen", ""]).encode("cp1252")
                table.write(name.ljust(20, b" ")[:20] + struct.pack("<f", score))
        self.counts["tables written"] += 1

    def check_alive(self):
        """Fails the run when the program has ended in a way it should not, or has reported."""
        code = self.process.poll()
        marks = self.sanitizer_lines()
        if marks:
            self.stop(grace=10)  # the sanitizer is still writing its report
            raise Failure("crash", f"sanitizer report: {marks[0]}")
        if code is None:
            return True
        if code < 0:
            raise Failure("crash", f"killed by signal {signal.Signals(-code).name}")
        if code != 0:
            raise Failure("crash", f"exit status {code}")
        if not self.exit_allowed:
            raise Failure("crash", "the program ended with no close and no Q")
        return False

    def sanitizer_lines(self):
        return [line for line in self.log_tail(400) if any(m in line for m in SANITIZER_MARKS)]

    def report_lines(self):
        """The sanitizer's report with a few lines before it, else the end of the output."""
        lines = self.log_tail(2000)
        first = next((i for i, line in enumerate(lines) if any(m in line for m in SANITIZER_MARKS)),
                     None)
        if first is None:
            return lines[-30:]
        return lines[max(0, first - 5):first + 45]

    def log_tail(self, count):
        try:
            with open(self.log_path, "rb") as log:
                lines = log.read().decode("utf-8", "replace").splitlines()
        except (OSError, AttributeError):
            return []
        return lines[-count:]

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self, grace=0):
        """Ends the program if it still runs: SIGABRT first, so the sanitizer prints its stack.
        Keys still held are let go, so the next run does not start with one down."""
        for key in list(self.held):
            self.key_up(key)
        if self.process is None:
            return
        try:
            self.process.wait(grace)
            return
        except subprocess.TimeoutExpired:
            pass
        self.process.send_signal(signal.SIGABRT)
        self.process.send_signal(signal.SIGCONT)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def remove_folder(self):
        shutil.rmtree(self.work, ignore_errors=True)


    def windows(self):
        return self.screen.windows()

    def main_window(self):
        return next((w for w in self.windows() if w.title.startswith(MAIN_TITLE)), None)

    def look(self):
        """The main window, the dialogs top first, and any open drop-down list."""
        main, dialogs, popups = None, [], []
        for w in self.windows():
            if w.popup:
                popups.append(w)
            elif w.title.startswith(MAIN_TITLE):
                main = w
            else:
                dialogs.insert(0, w)
                if w.xid not in self.seen_dialogs:
                    self.seen_dialogs.add(w.xid)
                    self.counts[dialog_kind(w)] += 1
        return main, dialogs, popups


    def play(self):
        self.start()
        self.log(f"started, {self.seconds:.0f} s, {'with' if self.sound else 'no'} sound server")
        end = time.monotonic() + self.seconds
        if self.rng.random() < 0.35:
            # Straight to a lost game, so the game-over message and the name prompt come early.
            self.lose_fast(self.main_window())
            self.check()
        while time.monotonic() < end and self.process.poll() is None:
            self.step()
            self.check()
        self.finish()

    def step(self):
        main, dialogs, popups = self.look()
        choice = self.rng.random()
        if popups and choice < 0.8:
            self.act_on_popup(popups[-1], main)
        elif dialogs and choice < 0.85:
            self.act_on_dialog(dialogs[0], main)
        elif main is not None:
            self.act_on_main(main, dialogs)
        else:
            time.sleep(0.1)

    def check(self):
        if not self.check_alive():
            self.ended = self.ended or "ended by a close or Q during the run"
            return
        main, dialogs, _ = self.look()
        if self.actions % 3 == 0 or dialogs:
            target = dialogs[0] if dialogs else main
            if target is not None and not self.screen.ping(target, PING_LIMIT):
                if self.check_alive():
                    raise Failure("hang", f"no answer to a ping within {PING_LIMIT:g} s ({target})")
        if self.exit_due is not None:
            now = time.monotonic()
            if dialogs:
                self.exit_due = now + EXIT_LIMIT
            elif main is not None and now - self.closed_at > 3:
                # A dialog may have opened between our look and the close, and blocked it;
                # a window that stays after the second try does not close.
                if self.closes_repeated == 2:
                    raise Failure("hang", "the main window stays open after three closes")
                self.closes_repeated += 1
                self.close_main(main, "again")
            elif now > self.exit_due:
                raise Failure("hang", f"still running {EXIT_LIMIT:g} s after the window closed")

    def finish(self):
        """Lets go of every key, answers what is open and closes the window; the program must end."""
        for key in list(self.held):
            self.key_up(key)
        deadline = time.monotonic() + 60
        while self.check_alive():
            main, dialogs, popups = self.look()
            if popups:
                self.press("Escape")
            elif dialogs:
                self.act_on_dialog(dialogs[0], main)
            elif main is not None and self.exit_due is None:
                self.close_main(main, "at the end of the run")
            self.check()
            if time.monotonic() > deadline:
                raise Failure("hang", "the program did not end within 60 s of the run's end")
            time.sleep(0.1)
        self.ended = self.ended or "closed at the end of the run"

    def summary(self):
        sound = "sound server" if self.sound else "no sound server"
        return f"{self.actions} actions, {sound}, {self.ended or 'stopped'}"

    def log(self, text):
        line = f"{time.strftime('%H:%M:%S')} {text}"
        self.history.append(line)
        if self.echo:
            print("  " + line, flush=True)


    def act_on_main(self, main, dialogs):
        r = self.rng.random()
        if r < 0.30:
            self.key_tap_or_hold(self.pick_key())
        elif r < 0.38:
            key = self.pick_key()
            if key in self.held:
                self.key_up(key)
            else:
                self.key_down(key)
        elif r < 0.60:
            self.click_control(main)
        elif r < 0.66:
            self.focus(main if self.rng.random() < 0.85 else None)
        elif r < 0.70:
            self.type_text()
        elif r < 0.76:
            self.rest()
        elif r < 0.80 and not dialogs:
            self.lose_fast(main)
        elif r < 0.81:
            self.close_main(main, "at random")
        else:
            self.key_tap_or_hold(self.rng.choice(["Left", "Right", "Up", "Down"]))

    def act_on_dialog(self, dialog, main):
        if self.rng.random() < 0.8:
            self.focus(dialog)
        r = self.rng.random()
        kind = dialog_kind(dialog)
        if kind == "name prompts" and r < 0.35:
            self.type_text()
            r = self.rng.random()
        if r < 0.25:
            self.press("Return")
        elif r < 0.40:
            self.press("Escape")
        elif r < 0.50:
            self.press("space")
        elif r < 0.62:
            self.count_action(f"close box of {dialog}")
            self.screen.close(dialog)
            self.counts[f"closes of {kind}"] += 1
        elif r < 0.72:
            x = dialog.x + self.rng.randrange(dialog.width)
            y = dialog.y + self.rng.randrange(dialog.height)
            self.click(x, y, f"click in {dialog}")
        elif r < 0.80:
            # The buttons sit in the bottom right corner.
            x = dialog.x + dialog.width - self.rng.randrange(10, 100)
            y = dialog.y + dialog.height - self.rng.randrange(8, 25)
            self.click(x, y, f"click on the buttons of {dialog}")
        elif r < 0.86:
            self.press("Tab")
            self.press(self.rng.choice(["space", "Return"]))
        elif r < 0.90 and main is not None:
            # Blocked by the dialog: a close of the main window must not go through now.
            self.count_action(f"close of the main window under {kind}")
            self.exit_allowed = True
            self.screen.close(main)
            self.counts[f"closes during {kind}"] += 1
        else:
            self.key_tap_or_hold(self.pick_key())

    def act_on_popup(self, popup, main):
        r = self.rng.random()
        if r < 0.5:
            y = popup.y + self.rng.randrange(2, max(3, popup.height - 2))
            self.click(popup.x + popup.width // 2, y, "click in the list")
        elif r < 0.65:
            self.press("Escape")
        elif r < 0.85:
            self.press(self.rng.choice(["Up", "Down", "End", "Home"]))
            self.press("Return")
        elif main is not None:
            self.click(main.x + 150, main.y + 200, "click beside the list")

    def click_control(self, main):
        r = self.rng.random()
        controls = [(START, "Start Game"), (HI_SCORE, "Hi Score / Pause"), (LIST1, "List1"),
                    (COMBO1, "Combo1"), (ROLLING, "Rolling")]
        if r < 0.85:
            (x, y), name = self.rng.choice(controls)
            if name == "Start Game":
                self.counts["starts"] += 1
            self.click(main.x + x, main.y + y, f"click {name}")
        elif r < 0.93:
            self.count_action("double-click on the stage counter")
            self.screen.click(main.x + STAGE[0], main.y + STAGE[1], count=2)
        else:
            x, y = self.rng.randrange(main.width), self.rng.randrange(main.height)
            self.click(main.x + x, main.y + y, f"click at {x},{y}",
                       button=self.rng.choice([1, 1, 2, 3]))

    def lose_fast(self, main):
        """Level 6 and Down held: the game is lost within seconds and may ask for a name."""
        self.click(main.x + COMBO1[0], main.y + COMBO1[1], "click Combo1 for Level 6")
        time.sleep(0.2)
        self.press("End")
        self.press("Return")
        self.click(main.x + START[0], main.y + START[1], "click Start Game")
        self.counts["starts"] += 1
        self.focus(main)
        self.key_down("Down")
        deadline = time.monotonic() + self.rng.uniform(2, 40)
        while time.monotonic() < deadline:
            main, dialogs, _ = self.look()
            if dialogs or main is None or not self.check_alive():
                break
            if self.rng.random() < 0.01:
                self.close_main(main, "while losing")
                break
            time.sleep(0.1)
        self.key_up("Down")

    def rest(self):
        """Nothing for two seconds: the program must stay nearly idle whatever it shows."""
        seconds = 2.0
        self.count_action("rest")
        try:
            before, start = self.cpu_seconds(), time.monotonic()
            time.sleep(seconds)
            share = (self.cpu_seconds() - before) / (time.monotonic() - start)
        except FileNotFoundError:
            return  # the program has ended; the next check tells how
        if share > BURN_SHARE:
            raise Failure("hang", f"{share:.0%} of a core used while left alone")

    def close_main(self, main, why):
        self.count_action(f"close the main window {why}")
        self.exit_allowed = True
        self.closed_at = time.monotonic()
        self.exit_due = self.closed_at + EXIT_LIMIT
        self.screen.close(main)
        self.counts["closes of the main window"] += 1


    def pick_key(self):
        return self.rng.choice(GAME_KEYS * 3 + OTHER_KEYS)

    def key_tap_or_hold(self, key):
        if key == "q":
            self.exit_allowed = True
        seconds = self.rng.choice([0.01, 0.05, 0.2, 0.4, 1.0, self.rng.uniform(0.1, 3)])
        self.count_action(f"hold {key} {seconds:.2f} s")
        self.screen.key(key, True)
        time.sleep(seconds)
        self.screen.key(key, False)
        self.held.discard(key)

    def key_down(self, key):
        if key == "q":
            self.exit_allowed = True
        self.count_action(f"press {key}")
        self.screen.key(key, True)
        self.held.add(key)

    def key_up(self, key):
        self.count_action(f"release {key}")
        self.screen.key(key, False)
        self.held.discard(key)

    def press(self, key):
        if key == "q":
            self.exit_allowed = True
        self.count_action(f"press and release {key}")
        self.screen.key(key, True)
        time.sleep(0.05)
        self.screen.key(key, False)
        self.held.discard(key)

    def click(self, x, y, what, button=1):
        self.count_action(what)
        self.screen.click(x, y, number=button)
        time.sleep(0.05)

    def focus(self, window):
        self.count_action(f"focus {window if window else 'nothing'}")
        self.screen.focus(window)

    def type_text(self):
        text = "".join(self.rng.choice(TEXT_PIECES) for _ in range(self.rng.randrange(0, 4)))
        if "q" in text.lower():
            self.exit_allowed = True
        self.count_action(f"type {text!r}")
        self.screen.type_text(text)

    def count_action(self, text):
        self.actions += 1
        self.log(text)


def dialog_kind(window):
    if window.title == "Hall of Fame":
        return "Hall of Fame windows"
    if window.title == "Reset High Score":
        return "reset questions"
    if window.title == "Kolpin":
        # The name prompt holds a text field and is wider than the message boxes.
        return "name prompts" if window.width > 300 and window.height > 80 else "message boxes"
    return "other windows"

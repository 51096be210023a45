"""One monkey run: the game started in a folder of its own, random actions on its windows, and
the checks that tell a crash or a hang."""
import collections
import random
import time

from monkey_game import Failure, Game
from monkey_x import main_window_points

# The main window's caption start, and its controls' middles in client pixels.
MAIN_TITLE, _points = main_window_points()
START = _points["Start_Btn"]
HI_SCORE = _points["Command1"]
LIST1 = _points["List1"]
COMBO1 = _points["Combo1"]
ROLLING = _points["Check1"]
STAGE = _points["Stage_Lbl"]

GAME_KEYS = ["Left", "Right", "Up", "Down", "p", "Return", "q"]
OTHER_KEYS = ["space", "Escape", "Tab", "a", "z", "1", "KP_Enter", "Shift_L", "Control_L", "F1",
              "Home", "End", "BackSpace", "Delete", "Next", "Prior", "Menu", "m", "F2"]
# The program's own keys held with Control: start a game, quit.
CONTROL_KEYS = ["n", "q"]
# Pieces of typed names: plain, accented, composed and decomposed, other scripts, controls.
TEXT_PIECES = ["Ann", "Bob", "x", "Zoë", "Ørjan", "Łukasz", "José", "Jose\u0301", "ß", "€uro",
               "漢字", "Привет", "😀", "  ", "12345678901234567890123", "!@#$%", "\t", "ñ", "e\u0301"]

PING_LIMIT = 5.0  # seconds a window may take to answer
EXIT_LIMIT = 15.0  # seconds from a close to the end of the program, dialogs not counted
START_LIMIT = 30.0  # seconds for the main window to appear
BURN_SHARE = 0.5  # share of one core that counts as burning it while the monkey rests
STALL_SECONDS = (0.3, 2.0)  # how long the sound server stops answering


class Run:
    def __init__(self, screen, app, seed, sound, seconds, echo=False):
        self.screen, self.app, self.seed, self.sound = screen, app, seed, sound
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
        self.game = Game(app, self.rng.randrange(1 << 31), screen.name, sound.address)

    def start(self):
        self.game.launch()
        if self.game.table_written:
            self.counts["tables written"] += 1
        if self.game.damaged_table_written:
            self.counts["damaged tables written"] += 1
        deadline = time.monotonic() + START_LIMIT
        while self.main_window() is None:
            self.check_alive()
            if time.monotonic() > deadline:
                raise Failure("hang", "the main window did not appear")
            time.sleep(0.05)

    def check_alive(self):
        return self.game.check(self.exit_allowed)

    def stop(self):
        """Lets go of the keys still held, so the next run does not start with one down, and
        ends the program if it still runs."""
        for key in list(self.held):
            self.key_up(key)
        self.sound.resume()
        self.game.stop()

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
        self.log(f"started, {self.seconds:.0f} s, {'with' if self.game.sound else 'no'} sound server")
        end = time.monotonic() + self.seconds
        if self.rng.random() < 0.35:
            # Straight to a lost game, so the game-over message and the name prompt come early.
            self.lose_fast(self.main_window())
            self.check()
        while time.monotonic() < end and self.game.process.poll() is None:
            self.step()
            self.check()
        self.finish()

    def step(self):
        self.sound.tick()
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
        self.sound.tick()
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
        sound = "sound server" if self.game.sound else "no sound server"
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
        elif r < 0.85:
            self.open_menu(main)
        elif r < 0.88:
            self.press("m")
            self.counts["presses of M"] += 1
        elif r < 0.89:
            self.control_key(self.rng.choice(CONTROL_KEYS))
        elif r < 0.915 and self.game.sound:
            self.stall_sound_server()
        elif r < 0.925 and self.game.sound:
            self.restart_sound_server()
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
            self.click(popup.x + popup.width // 2, y, "click in the popup")
        elif r < 0.65:
            self.press("Escape")
        elif r < 0.85:
            # Right opens the menu's volume steps when it stands on their item.
            self.press(self.rng.choice(["Up", "Down", "End", "Home", "Right"]))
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

    def open_menu(self, main):
        """The game's menu: a right click anywhere on the window, or the Menu key."""
        if self.rng.random() < 0.8:
            x, y = self.rng.randrange(main.width), self.rng.randrange(main.height)
            self.click(main.x + x, main.y + y, f"right click at {x},{y} for the menu", button=3)
        else:
            self.press("Menu")
        self.counts["menus opened"] += 1

    def control_key(self, key):
        if key == "q":
            self.exit_allowed = True
        self.count_action(f"press Control+{key}")
        self.screen.key("Control_L", True)
        self.screen.key(key, True)
        time.sleep(0.05)
        self.screen.key(key, False)
        self.screen.key("Control_L", False)
        self.counts[f"presses of Control+{key.upper()}"] += 1

    def stall_sound_server(self):
        seconds = self.rng.uniform(*STALL_SECONDS)
        if self.sound.stall(seconds):
            self.count_action(f"stall the sound server for {seconds:.1f} s")
            self.counts["sound server stalls"] += 1

    def restart_sound_server(self):
        self.count_action("restart the sound server")
        if self.sound.restart():
            self.counts["sound server restarts"] += 1
        else:
            self.log("the sound server did not come back")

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
            before, start = self.game.cpu_seconds(), time.monotonic()
            time.sleep(seconds)
            share = (self.game.cpu_seconds() - before) / (time.monotonic() - start)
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
    if window.title == "How to play":
        return "help windows"
    if window.title == "About Kolpin":
        return "about boxes"
    if window.title == "Kolpin":
        # The name prompt holds a text field and is wider than the message boxes.
        return "name prompts" if window.width > 300 and window.height > 80 else "message boxes"
    return "other windows"

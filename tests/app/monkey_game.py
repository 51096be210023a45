"""The game under a monkey: a copy of its folder, its process with sanitizer options, and what
tells a crash: a signal, a bad exit status, a sanitizer report in its output."""
import os
import random
import shutil
import signal
import struct
import subprocess
import tempfile

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
HERE = os.path.dirname(os.path.abspath(__file__))
START = os.path.join(HERE, "..", "support", "start.sh")


class Failure(Exception):
    def __init__(self, kind, message):
        super().__init__(message)
        self.kind = kind  # "crash" or "hang"


class Game:
    def __init__(self, app, seed, display, sound_address):
        self.app, self.display = app, display
        self.rng = random.Random(seed)
        # Some runs play the music into the private sound server, the others find none.
        self.sound = sound_address if sound_address and self.rng.random() < 0.4 else None
        self.table_written = False
        self.damaged_table_written = False
        self.process = None
        self.log_path = None
        self.work = tempfile.mkdtemp(prefix="kolpin-monkey-")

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
        chance = self.rng.random()
        if chance < 0.4:
            self.write_table(os.path.join(app, "HoF.dat"))
        elif chance < 0.55:
            self.write_damaged_table(os.path.join(app, "HoF.dat"))
        return app

    def launch(self):
        """Starts the game from its copy, with folders, sound and sanitizer options of its own."""
        app = self.prepare_folder()
        os.makedirs(os.path.join(self.work, "home"), mode=0o700)
        # start.sh gives the game its settings, data and runtime folders in the work folder
        # and, unless one is named here, no sound server.
        settings = ["QT_QPA_PLATFORM=xcb", "HOME=" + os.path.join(self.work, "home"),
                    # Two frames of each allocation: enough to tell whose code made it, which the
                    # library suppressions need (see monkey_lsan.supp); the report of a fault
                    # itself keeps its whole stack.
                    "ASAN_OPTIONS=detect_leaks=1:handle_abort=1:halt_on_error=1:"
                    "malloc_context_size=2",
                    "LSAN_OPTIONS=suppressions=" + os.path.join(HERE, "monkey_lsan.supp") +
                    ":print_suppressions=0",
                    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"]
        if self.sound:
            settings.append("PULSE_SERVER=" + self.sound)
        self.log_path = os.path.join(self.work, "kolpin.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([START, "game", self.work, app] + settings,
                                            env=dict(os.environ, DISPLAY=self.display),
                                            stdout=log, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL)

    def write_table(self, path):
        """A sound Hall of Fame of ten entries, best first, whole scores as the game makes them."""
        scores = sorted((self.rng.choice([0, 10, 90, 1000, 12345, 9_999_990, 10 ** 7, 3 * 10 ** 9,
                                          self.rng.randrange(10 ** 6) * 10]) for _ in range(10)),
                        reverse=True)
        with open(path, "wb") as table:
            for score in scores:
                name = self.rng.choice(["No Name", "Ann", "Zoë", "Jürgen", ""]).encode("cp1252")
                table.write(name.ljust(20, b" ")[:20] + struct.pack("<f", score))
        self.table_written = True

    def write_damaged_table(self, path):
        """A Hall of Fame no game writes: all 0xFF (scores that are no number), infinities and
        extreme floats, random bytes, or a file cut short or with bytes past the tenth record."""
        kind = self.rng.choice(["ones", "extremes", "random", "short", "long"])
        if kind == "ones":
            data = b"\xff" * 240
        elif kind == "extremes":
            values = [float("inf"), float("-inf"), float("nan"), -3.4e38, 3.4e38, -1.5, 0.25,
                      1e-45, -0.0, 9_999_999.5]
            data = b"".join(bytes(self.rng.randrange(256) for _ in range(20)) +
                            struct.pack("<f", v) for v in values)
        elif kind == "random":
            data = bytes(self.rng.randrange(256) for _ in range(240))
        elif kind == "short":
            data = bytes(self.rng.randrange(256) for _ in range(self.rng.randrange(1, 240)))
        else:
            data = bytes(self.rng.randrange(256) for _ in range(240 + self.rng.randrange(1, 100)))
        with open(path, "wb") as table:
            table.write(data)
        self.damaged_table_written = True

    def check(self, exit_allowed):
        """True while the program runs; fails the run when it has ended in a way it should not
        (exit_allowed: a close or Q was sent), or has written a sanitizer report."""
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
        if not exit_allowed:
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
        """Ends the program if it still runs: SIGABRT first, so the sanitizer prints its stack."""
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

"""The X side of the monkey test: a private Xvfb, the game's windows, input and a liveness ping."""
import os
import select
import shutil
import signal
import subprocess
import threading
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest
from Xlib.protocol import event

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support")
# What the shell tests start their game, X server and sound server with.
START = os.path.join(SUPPORT, "start.sh")


def main_window_points():
    """The main window's caption start and its controls' middles, as the shell tests read them."""
    title, points = None, {}
    with open(os.path.join(SUPPORT, "main_window.txt"), encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "title":
                title = line.strip()[len("title "):] + " "
            else:
                points[words[0]] = (int(words[1]), int(words[2]))
    return title, points


def start_xvfb():
    """Starts Xvfb on a display it picks itself; returns the process and the display name.

    A server that another one shadows on its number (see start.sh) is ended and another started."""
    for _ in range(3):
        server, number = start_one_xvfb()
        if subprocess.run([START, "xvfb-owns", str(server.pid), number]).returncode == 0:
            return server, ":" + number
        server.kill()
        server.wait()
    raise RuntimeError("Xvfb found no display of its own")


def start_one_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen([START, "xvfb", str(write_end)], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        raise RuntimeError("Xvfb gave no display")
    return server, number.decode().strip()


def start_sound_server(folder):
    """A private PulseAudio with a null sink, so the music really plays; None when there is none."""
    socket = os.path.join(folder, "runtime", "pulse", "native")
    if shutil.which("pulseaudio") is None:
        return None, None
    server = subprocess.Popen([START, "sound-server", folder], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not os.path.exists(socket):
        if server.poll() is not None or time.monotonic() > deadline:
            server.kill()
            server.wait()
            return None, None
        time.sleep(0.1)
    return server, "unix:" + socket


class SoundServer:
    """The session's sound server, which the monkey stalls (SIGSTOP, then SIGCONT) and restarts
    at the same address while a game plays into it."""

    def __init__(self, folder):
        self.folder = folder
        self.process, self.address = start_sound_server(folder)
        # Ends a stall on time, whatever the monkey waits for meanwhile (a ping, a held key).
        self.timer = None
        self.lock = threading.Lock()

    def stall(self, seconds):
        with self.lock:
            if self.process is None or self.timer is not None:
                return False
            self.process.send_signal(signal.SIGSTOP)
            self.timer = threading.Timer(seconds, self.resume)
            self.timer.daemon = True
            self.timer.start()
            return True

    def tick(self):
        """Nothing to do between actions: a stall ends by its own timer."""

    def resume(self):
        with self.lock:
            if self.timer is None:
                return
            self.timer.cancel()
            self.timer = None
            if self.process is not None:
                self.process.send_signal(signal.SIGCONT)

    def restart(self):
        """Stops the server and starts a new one on the same socket; False when none came up."""
        if self.process is None:
            return False
        self.resume()
        self.stop()
        self.process, address = start_sound_server(self.folder)
        return address is not None

    def stop(self):
        if self.process is None:
            return
        self.resume()
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process = None


class Window:
    """One viewable top-level window: its id, title and place on the screen."""

    def __init__(self, xid, title, x, y, width, height, popup):
        self.xid, self.title, self.popup = xid, title, popup
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        kind = "popup" if self.popup else repr(self.title)
        return f"{kind} {self.width}x{self.height}+{self.x}+{self.y}"


class Screen:
    """The monkey's connection to the X server: it finds windows and sends input."""

    def __init__(self, name):
        self.name = name
        self.d = display.Display(name)
        # Input sent to a window that closed on its way fails later, and harmlessly: ignore it.
        self.d.set_error_handler(lambda *_: None)
        self.root = self.d.screen().root
        # A window answers a ping by sending it back to the root window: listen there.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.d.intern_atom("WM_DELETE_WINDOW")
        self.net_wm_ping = self.d.intern_atom("_NET_WM_PING")
        self.net_wm_name = self.d.intern_atom("_NET_WM_NAME")
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.ping_serial = 0

    def windows(self):
        """The viewable top-level windows, bottom to top."""
        found = []
        for child in self.root.query_tree().children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                geometry = child.get_geometry()
                title = self._title(child)
                found.append(Window(child.id, title, geometry.x, geometry.y, geometry.width,
                                    geometry.height, bool(attributes.override_redirect)))
            except error.XError:
                continue  # gone while we looked
        return found

    def _title(self, window):
        name = window.get_full_property(self.net_wm_name, self.utf8)
        if name is not None and name.value:
            value = name.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
        name = window.get_wm_name()
        if isinstance(name, bytes):
            return name.decode("latin-1")
        return name or ""

    def _resource(self, xid):
        return self.d.create_resource_object("window", xid)

    def focus(self, window, limit=2.0):
        """Gives the keyboard to a window (there is no window manager) and waits until it has it."""
        target = self._resource(window.xid) if window else X.PointerRoot
        deadline = time.monotonic() + limit
        while True:
            try:
                self.d.set_input_focus(target, X.RevertToPointerRoot, X.CurrentTime)
                self.d.sync()
                focus = self.d.get_input_focus().focus
            except error.XError:
                return False
            have = focus == X.PointerRoot if window is None else getattr(focus, "id", focus) == window.xid
            if have:
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def keycode(self, keysym_name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))

    def key(self, keysym_name, down):
        xtest.fake_input(self.d, X.KeyPress if down else X.KeyRelease, self.keycode(keysym_name))
        self.d.sync()

    def move_pointer(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def button(self, number, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, number)
        self.d.sync()

    def click(self, x, y, number=1, count=1, gap=0.08):
        self.move_pointer(x, y)
        for i in range(count):
            if i:
                time.sleep(gap)
            self.button(number, True)
            time.sleep(0.02)
            self.button(number, False)

    def type_text(self, text, delay_ms=25):
        """Types any text, non-ASCII too, into the focused window (xdotool maps spare keycodes)."""
        if text:
            subprocess.run(["xdotool", "type", "--delay", str(delay_ms), "--", text],
                           env=dict(os.environ, DISPLAY=self.name), timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self, window):
        """What a window manager's close box does: asks the window to close itself."""
        self._client_message(window.xid, [self.wm_delete, X.CurrentTime, 0, 0, 0])

    def ping(self, window, limit):
        """Sends a ping to the window's program; True when it comes back within limit seconds.
        The program answers from its event loop, so a busy or stuck loop does not answer."""
        self.ping_serial += 1
        serial = self.ping_serial
        try:
            self._client_message(window.xid, [self.net_wm_ping, serial, window.xid, 0, 0])
        except error.XError:
            return True  # the window is gone: nothing to ask
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            self.d.sync()
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.wm_protocols and
                        e.data[1][0] == self.net_wm_ping and e.data[1][1] == serial):
                    return True
            time.sleep(0.01)
        # A window that closed while the ping was on its way never answers: that is no hang.
        return not self.viewable(window)

    def viewable(self, window):
        try:
            return self._resource(window.xid).get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def _client_message(self, xid, data):
        message = event.ClientMessage(window=self._resource(xid), client_type=self.wm_protocols,
                                      data=(32, data))
        self._resource(xid).send_event(message, event_mask=0, propagate=False)
        self.d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

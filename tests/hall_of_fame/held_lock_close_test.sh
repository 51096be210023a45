#!/usr/bin/env bash
# The window closes while another copy, stopped, still holds the Hall of Fame's save lock: before
# it goes, the player is shown the score that may be lost, and the program then ends.
# Usage: held_lock_close_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/x_session.sh"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# Another copy in the middle of its save: it holds the lock on the file beside the table, as
# the game takes it (a write lock on the open file), and is stopped there.
/usr/bin/python3 - "$work/app/.HoF.dat.lock" "$work/held" <<'PY' &
import fcntl, os, signal, struct, sys
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o644)
F_OFD_SETLK = 37
fcntl.fcntl(fd, F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_WRLCK, 0, 0, 0, 0))
open(sys.argv[2], "w").close()
# A process group of its own: a stopped member of an orphaned group is woken with SIGHUP.
os.setpgid(0, 0)
os.kill(os.getpid(), signal.SIGSTOP)
PY
holder=$!
pids+=($holder)
# A stopped process takes no signal but SIGKILL until it goes on.
trap 'kill -CONT "$holder" 2>/dev/null || true; cleanup' EXIT
wait_for 10 test -e "$work/held" || fail "the stand-in copy did not take the lock"

start_xvfb
start_game

click_start
sleep 0.3
main="$(main_window)"
lose_game_and_enter_name "Tester"
# The save waits for the lock (two seconds at most) and then says so.
wait_for 10 has_dialog || fail "no message while the other copy holds the lock"
xdotool windowfocus --sync "$(dialog_window)"
hold_key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Kolpin\$' >/dev/null 2>&1" ||
    fail "the message did not close"

# The window closes with the other copy still stopped: a message comes first.
/usr/bin/python3 - "$(main_window)" "$here/../app" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from monkey_x import Screen, Window
screen = Screen(os.environ["DISPLAY"])
screen.close(Window(int(sys.argv[1]), "", 0, 0, 0, 0, False))
screen.d.sync()
PY
wait_for 10 has_dialog || fail "the window closed without showing the score that may be lost"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the player was told"
xdotool windowfocus --sync "$(dialog_window)"
hold_key Return
wait_for 20 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
grep -q "last scores could not be saved" "$work/kolpin.log" ||
    fail "the last try was not said on standard error"
if grep -aq 'Tester' "$work/app/HoF.dat" 2>/dev/null; then
    fail "saved while another copy held the lock"
fi
echo "PASS: the score that could not be saved was shown before the window went"

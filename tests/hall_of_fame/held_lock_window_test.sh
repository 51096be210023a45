#!/usr/bin/env bash
# A real window while another copy, stopped, holds the Hall of Fame's save lock: the window
# keeps answering pings, the player is told once, and the score is saved when the game ends.
# Usage: held_lock_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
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
# The save now waits for the lock (two seconds at most) and then says so: pings all along.
"$here/../support/wm_ping.py" "$main" pings 3 >"$work/pings.log" 2>&1 ||
    fail "the ping tool failed"
has_dialog || fail "no message while the other copy holds the lock"
summary="$(tail -n 1 "$work/pings.log")"
echo "pings while the save waited: $summary"
read -r answered total longest < <(
    sed -E 's/^answered ([0-9]+) of ([0-9]+),.* max ([0-9]+)(\.[0-9]+)? ms$/\1 \2 \3/' <<<"$summary")
[ "$total" -ge 10 ] || fail "too few pings to tell ($summary)"
[ "$answered" -eq "$total" ] || fail "pings went unanswered while the save waited ($summary)"
[ "$longest" -lt 250 ] || fail "the window took $longest ms to answer while the save waited"
if [ -f "$work/app/HoF.dat" ] && grep -aq 'Tester' "$work/app/HoF.dat"; then
    fail "saved while another copy held the lock"
fi

# The message goes; the other copy goes on and lets go; closing the game saves the score.
xdotool windowfocus --sync "$(dialog_window)"
hold_key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Kolpin\$' >/dev/null 2>&1" ||
    fail "the message did not close"
kill -CONT "$holder"
stop_process "$holder"
/usr/bin/python3 - "$(main_window)" "$here/../app" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from monkey_x import Screen, Window
screen = Screen(os.environ["DISPLAY"])
screen.close(Window(int(sys.argv[1]), "", 0, 0, 0, 0, False))
screen.d.sync()
PY
wait_for 20 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
grep -aq 'Tester              ' "$work/app/HoF.dat" || fail "the score was not saved at the end"
echo "PASS: the window answered in $longest ms at the longest; the score was kept and saved"

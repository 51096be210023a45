#!/usr/bin/env bash
# One game in a real X window: start it, hold Down until it is lost, type a name, find it in HoF.dat.
# Usage: real_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail

app_source="$1"
work="$(mktemp -d)"
pids=()

cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2 || true
    fi
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$(( $1 * 10 ))
    shift
    for ((n = 0; n < limit; n++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The game runs from a copy of its folder, so the build tree's HoF.dat is never touched.
cp -r "$app_source" "$work/app"
# No tracks: the test stays silent whatever sound the machine has.
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# Xvfb picks a free display and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb gave no display"
export DISPLAY=":$(head -n 1 "$work/display")"

# Silent: no sound server is reached, and the player's data folder is not touched.
(cd "$work/app" && XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    PULSE_SERVER="unix:$work/no-sound-server" exec ./kolpin) >"$work/kolpin.log" 2>&1 &
pids+=($!)
game_pid=$!

main_window() { xdotool search --onlyvisible --name '^Kolpin Ver 2\.20' 2>/dev/null | head -n 1; }
# Message and input boxes have the title "Kolpin" alone.
dialog_window() { xdotool search --onlyvisible --name '^Kolpin$' 2>/dev/null | head -n 1; }
has_main() { [ -n "$(main_window)" ]; }
has_dialog() { [ -n "$(dialog_window)" ]; }

wait_for 20 has_main || fail "the main window did not appear"
main="$(main_window)"

# "Start Game", then the keyboard to the game window (there is no window manager).
xdotool mousemove --window "$main" 360 412 click 1
sleep 0.3
xdotool windowfocus --sync "$main"

# Down held across many turns drops every piece until one rests above the board.
xdotool keydown Down
if ! wait_for 180 has_dialog; then
    xdotool keyup Down
    fail "no game-over message"
fi
xdotool keyup Down
message="$(dialog_window)"
kill -0 "$game_pid" || fail "the game ended by itself"

xdotool windowfocus --sync "$message"
xdotool keydown Return
sleep 0.2
xdotool keyup Return

other_dialog() { local w; w="$(dialog_window)"; [ -n "$w" ] && [ "$w" != "$message" ]; }
wait_for 20 other_dialog || fail "no name prompt after the message"
prompt="$(dialog_window)"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 60 "Tester"
xdotool keydown Return
sleep 0.2
xdotool keyup Return

name_saved() { [ -f "$work/app/HoF.dat" ] && grep -aq 'Tester              ' "$work/app/HoF.dat"; }
wait_for 20 name_saved || fail "HoF.dat in the program folder does not hold the name"
[ "$(stat -c %s "$work/app/HoF.dat")" -eq 240 ] || fail "HoF.dat is not ten records long"

# Back to Idle: the game is still running, its window shown, the prompt gone.
kill -0 "$game_pid" || fail "the game ended after the name"
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Kolpin\$' >/dev/null 2>&1" ||
    fail "a dialog is still open"
has_main || fail "the main window is gone"
echo "PASS: game lost, name entered, HoF.dat holds it"

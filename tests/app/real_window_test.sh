#!/usr/bin/env bash
# One game in a real X window: start it, hold Down until it is lost, type a name, find it in HoF.dat.
# Usage: real_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# The game runs from a copy of its folder, so the build tree's HoF.dat is never touched.
cp -r "$1" "$work/app"
# No tracks: the test stays silent whatever sound the machine has.
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid

start_xvfb
# Silent: no sound server is reached, and the player's data folder is not touched.
start_game
click_start
sleep 0.3
lose_game_and_enter_name "Tester"
kill -0 "$game_pid" || fail "the game ended by itself"

name_saved() { [ -f "$work/app/HoF.dat" ] && grep -aq 'Tester              ' "$work/app/HoF.dat"; }
wait_for 20 name_saved || fail "HoF.dat in the program folder does not hold the name"
[ "$(stat -c %s "$work/app/HoF.dat")" -eq 240 ] || fail "HoF.dat is not ten records long"

# Back to Idle: the game is still running, its window shown, the prompt gone.
kill -0 "$game_pid" || fail "the game ended after the name"
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Kolpin\$' >/dev/null 2>&1" ||
    fail "a dialog is still open"
has_main || fail "the main window is gone"
echo "PASS: game lost, name entered, HoF.dat holds it"

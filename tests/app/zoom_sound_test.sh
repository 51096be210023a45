#!/usr/bin/env bash
# Music after the window was made again: F11 twice on the start screen remakes the application
# twice in the same program, and a game started then plays its music to the sound server.
# Usage: zoom_sound_test.sh APP_FOLDER (the folder of the built kolpin with its pictures and tracks).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat"
start_sound_server
export HOME="$work/home"
start_xvfb 1280x1024

start_game PULSE_SERVER="$server"
window_size() { xdotool getwindowgeometry "$(main_window)" | sed -n 's/.*Geometry: //p'; }
for size in 1280x1024 414x454; do
    xdotool windowfocus --sync "$(main_window)"
    hold_key F11 0.1
    shown() { has_main && [ "$(window_size)" = "$size" ]; }
    wait_for 10 shown || fail "F11: no window of $size"
done

start_recording "$work/recording.raw"
xdotool windowfocus --sync "$(main_window)"
click_start
start_at="$(mark)"
sleep 2
playing="$(rms_between "$start_at" "$(mark)")"
stop_recording
awk -v v="$playing" -v b="$audible" 'BEGIN { exit !(v > b) }' ||
    fail "no music after the window was made again (RMS $playing)"
kill -0 "$game_pid" || fail "the program ended"
echo "music after the window was made again: PASS (RMS $playing)"

#!/usr/bin/env bash
# Music after the window was made again: F11 twice on the start screen remakes the application
# twice in the same program, and a game started then plays its music to the sound server.
# Usage: zoom_sound_test.sh APP_FOLDER (the folder of the built kolpin with its pictures and tracks).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat"
mkdir -p "$work/config" "$work/data" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
start_sound_server
export HOME="$work/home"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb gave no display"
export DISPLAY=":$(head -n 1 "$work/display")"

(cd "$work/app" && XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="$server" exec ./kolpin) \
    >>"$work/kolpin.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_for 20 has_main || fail "the main window did not appear"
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

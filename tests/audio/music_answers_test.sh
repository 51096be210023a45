#!/usr/bin/env bash
# M answers at once: after each of 200 presses during a game, and after presses while the sound
# server is stopped, the window answers the window manager's ping within 250 ms; once the
# server goes on, the music plays again without another press; and Ctrl+Q with the server
# stopped ends the program.
# Usage: music_answers_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../support/x_session.sh"
source "$here/../support/sound_session.sh"
game="$1"
ping_probe="$here/../support/wm_ping.py"

require_tools pulseaudio pacat parec sox Xvfb xdotool

# A window that answers within a frame or two; a press that waited for the sound server took
# 1.3 s, and one with the server stopped never came back.
limit_ms=250

start_sound_session "$game"
# At the defaults: the sound effects keep a connection of their own to the server, and neither
# it nor the music's may keep the window or the end waiting.
start_game PULSE_SERVER="$server"
window="$(main_window)"
xdotool windowfocus --sync "$window"
click_start
sleep 1

# The probe's summary: "answered A of B, median M ms, max X ms".
slowest() { awk '/^answered/ { print $(NF - 1) }' "$1"; }
within_limit() { awk -v v="$(slowest "$1")" -v l="$limit_ms" 'BEGIN { exit !(v <= l) }'; }

# 200 presses a tenth of a second apart: the music goes off and on a hundred times.
"$ping_probe" "$window" keys m 200 0.1 >"$work/presses.txt"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the presses of M"
within_limit "$work/presses.txt" ||
    fail "a press of M kept the window from answering: $(tail -n 1 "$work/presses.txt")"

# The sound server stops while the music plays: ten presses, then two seconds of pings alone.
# The verdicts wait until the server goes on again.
kill -STOP "$pulse_pid"
"$ping_probe" "$window" keys m 10 0.3 >"$work/stopped.txt"
"$ping_probe" "$window" pings 2 >"$work/stopped-pings.txt"
kill -CONT "$pulse_pid"
within_limit "$work/stopped.txt" ||
    fail "M with the sound server stopped: $(tail -n 1 "$work/stopped.txt")"
within_limit "$work/stopped-pings.txt" ||
    fail "the window stopped answering with the sound server stopped:" \
        "$(tail -n 1 "$work/stopped-pings.txt")"

# After an even number of presses the music is on: it plays again within a few seconds.
start_recording "$work/recording.raw"
back=""
for half_second in $(seq 1 16); do
    from="$(mark)"
    sleep 0.5
    if awk -v v="$(rms_between "$from" "$(mark)")" -v b="$audible" 'BEGIN { exit !(v > b) }'; then
        back="$half_second"
        break
    fi
done
stop_recording
[ -n "$back" ] || fail "no music within 8 s of the sound server going on again"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended"

# Ctrl+Q while the server is stopped: the program ends, though its stream cannot be closed.
quit_with_server_stopped

echo "200 presses of M: $(tail -n 1 "$work/presses.txt")"
echo "10 presses with the sound server stopped: $(tail -n 1 "$work/stopped.txt")"
echo "pings with the sound server stopped: $(tail -n 1 "$work/stopped-pings.txt")"
echo "music again within $back half seconds of the recording after the server went on"
echo "Ctrl+Q with the sound server stopped: the program ended within $quit_took s"
echo "PASS: the window answers within $limit_ms ms of every press of M, the sound server" \
    "running or stopped"

#!/usr/bin/env bash
# The sound effects never keep the window waiting for the sound server: with the server stopped
# (and effects on, as by default), Start Game and the landings after it leave the window
# answering the window manager's ping within 250 ms; once the server goes on, the sounds reach
# its cache by themselves; and Ctrl+Q with the server stopped ends the program.
# Usage: effects_answer_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../support/x_session.sh"
source "$here/../support/sound_session.sh"
game="$1"
ping_probe="$here/../support/wm_ping.py"

require_tools pulseaudio pactl Xvfb xdotool python3

# A window that answers within a frame or two; a start that waited for a stopped server
# never answered again.
limit_ms=250

start_sound_session "$game"
our_samples() { PULSE_SERVER="$server" pactl list samples short | grep -c 'kolpin\.' || true; }
slowest() { awk '/^answered/ { print $(NF - 1) }' "$1"; }
within_limit() { awk -v v="$(slowest "$1")" -v l="$limit_ms" 'BEGIN { exit !(v <= l) }'; }

# The music off, so that only the effects speak to the server (the music's start waits a
# bounded quarter of a second of its own for its output).
start_game PULSE_SERVER="$server" ./kolpin --no-music
window="$(main_window)"
xdotool windowfocus --sync "$window"

# Start Game with the server stopped: pings every 50 ms from before the click until three
# seconds after it, then three seconds of pings with Down held (each landing plays a sound).
kill -STOP "$pulse_pid"
"$ping_probe" "$window" pings 3 >"$work/start.txt" &
probe=$!
pids+=("$probe")
sleep 0.3
click_start
wait "$probe" || true
xdotool windowfocus --sync "$window"
xdotool keydown Down
"$ping_probe" "$window" pings 3 >"$work/landings.txt"
xdotool keyup Down
kill -CONT "$pulse_pid"
within_limit "$work/start.txt" ||
    fail "Start Game with the sound server stopped: $(tail -n 1 "$work/start.txt")"
within_limit "$work/landings.txt" ||
    fail "landings with the sound server stopped: $(tail -n 1 "$work/landings.txt")"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while the sound server was stopped"

# The server answers again: the sounds it was kept from taking reach its cache.
all_in_cache() { [ "$(our_samples)" -ge 11 ]; }
wait_for 10 all_in_cache || fail "the sounds did not reach the cache after the server went on" \
    "($(our_samples) of 11)"

# Ctrl+Q with the server stopped: the program ends, leaving its sounds in the stalled cache.
quit_with_server_stopped

echo "Start Game with the sound server stopped: $(tail -n 1 "$work/start.txt")"
echo "landings with the sound server stopped: $(tail -n 1 "$work/landings.txt")"
echo "Ctrl+Q with the sound server stopped: the program ended within $quit_took s"
echo "PASS: the sound effects never kept the window from answering within $limit_ms ms"

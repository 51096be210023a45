#!/usr/bin/env bash
# Memory growth: resident memory of the game before and after long loops of what a player may
# repeat without end, in a private Xvfb:
#   size   F11 pressed SIZE_SWITCHES times (200), each press making the window again at the
#          other size (the application is made anew in the same process);
#   switch M pressed MUSIC_PRESSES times (500) on the start screen, no sound server: the switch
#          and its settings written at each press;
#   music  M pressed MUSIC_PRESSES times (500) in a paused game whose music plays into a
#          private PulseAudio null sink, so every press stops or starts the synthesizer.
# Each loop reads VmRSS after its first WARM_UP (10) rounds and after its last, and prints both
# and the growth per round. Resident memory is no timing: the figures are compared as they are.
# Usage: bench/memory_growth.sh APP_FOLDER (the folder of a built kolpin with its pictures,
#        tracks and sounds, such as build-release/app).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../tests/support/x_session.sh"
source "$here/../tests/support/sound_session.sh"
[ $# -eq 1 ] || { echo "usage: bench/memory_growth.sh APP_FOLDER" >&2; exit 2; }
switches="${SIZE_SWITCHES:-200}"
presses="${MUSIC_PRESSES:-500}"
warm_up="${WARM_UP:-10}"

require_tools Xvfb xdotool pulseaudio pactl
start_sound_session "$1/kolpin"
rm -f "$work/app/HoF.dat"

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
report() {
    awk -v what="$1" -v rounds="$2" -v a="$3" -v b="$4" 'BEGIN {
        printf "%-6s after %d rounds: %.2f MiB, after %d: %.2f MiB, growth %.2f MiB (%.1f KiB a round)\n",
               what, '"$warm_up"', a / 1024, rounds, b / 1024, (b - a) / 1024, (b - a) / (rounds - '"$warm_up"') }'
}

# The size: F11 makes the window again at once, fullscreen and back.
printf '[window]\nsize=100\nfullscreen=false\n[music]\non=false\n' >"$work/config/kolpin/kolpin.ini"
start_game
window="$(main_window)"
window_size() { xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/.*Geometry: //p'; }
for ((n = 1; n <= switches; n++)); do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    hold_key F11 0.1
    # Fullscreen after an odd count of presses, the 100 % window after an even one.
    at_size() {
        window="$(main_window)" && [ -n "$window" ] &&
            { [ "$(window_size)" = 414x454 ] && [ $((n % 2)) = 0 ] ||
                { [ "$(window_size)" != 414x454 ] && [ $((n % 2)) = 1 ]; }; }
    }
    wait_for 10 at_size || fail "F11 $n: the window was not made again at the other size"
    [ "$n" = "$warm_up" ] && size_before="$(rss_kib)"
done
sleep 1
size_after="$(rss_kib)"
stop_process "$game_pid"

# The switch alone: M on the start screen with no sound server (each press changes and writes
# the settings), a press every 0.05 s.
printf '[window]\nsize=100\nfullscreen=false\n[music]\non=true\n' >"$work/config/kolpin/kolpin.ini"
start_game
xdotool windowfocus --sync "$(main_window)"
for ((n = 1; n <= presses; n++)); do
    xdotool key m
    sleep 0.05
    [ "$n" = "$warm_up" ] && { sleep 1; switch_before="$(rss_kib)"; }
done
sleep 1
switch_after="$(rss_kib)"
stop_process "$game_pid"

# The music: M in a running game, a press every 0.1 s.
printf '[window]\nsize=100\nfullscreen=false\n[music]\non=true\n' >"$work/config/kolpin/kolpin.ini"
start_game_with_sound
click_start
sleep 1
# Paused, so the game runs on for as long as the loop takes; the music plays on in a pause.
hold_key p 0.2
sleep 1
for ((n = 1; n <= presses; n++)); do
    xdotool key m
    sleep 0.1
    # Read as at the end, once the stream and the presets it loads have settled.
    [ "$n" = "$warm_up" ] && { sleep 3; music_before="$(rss_kib)"; }
done
# Ends with the music on or off, as the count leaves it, once its stream has settled.
sleep 3
music_after="$(rss_kib)"
stop_process "$game_pid"

report size "$switches" "$size_before" "$size_after"
report switch "$presses" "$switch_before" "$switch_after"
report music "$presses" "$music_before" "$music_after"

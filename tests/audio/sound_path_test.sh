#!/usr/bin/env bash
# The real sound path: a click on Start Game plays track 1 into a private sound server within a
# second; without any sound server the game plays silently and shows no message.
# Usage: sound_path_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"

require_tools pulseaudio parec sox Xvfb xdotool

# The game runs from a copy of its folder, so the build tree's HoF.dat is never touched.
cp -r "$(dirname "$game")" "$work/app"
rm -f "$work/app/HoF.dat"
mkdir -p "$work/data" "$work/home" "$work/runtime" "$work/silent-runtime"
chmod 700 "$work/runtime" "$work/silent-runtime"

start_sound_server
export HOME="$work/home"

start_xvfb

# Starts the game with the sound server given in $1; its output goes to $2.
start_game_with() {
    game_log="$2" start_game PULSE_SERVER="$1" XDG_RUNTIME_DIR="$3"
}

# With a sound server: silence before the click, music within a second after it.
start_game_with "$server" "$work/game-sound.log" "$work/runtime"
start_recording "$work/recording.raw"
click_at="$(mark)"
click_start
sleep 1.5
stop_recording
[ "$click_at" -ge 32000 ] || fail "less than half a second was recorded before the click"
before="$(rms_between $((click_at - 32000)) "$click_at")"
awk -v v="$before" -v b="$audible" 'BEGIN { exit !(v < b) }' ||
    fail "the sink held sound before the click (RMS $before)"
[ "$(stat -c %s "$work/recording.raw")" -ge $((click_at + 64000)) ] ||
    fail "the recording stopped within a second of the click"
after="$(rms_between "$click_at" $((click_at + 64000)))"
awk -v v="$after" -v b="$audible" 'BEGIN { exit !(v > b) }' ||
    fail "no music within a second of Start Game (RMS $after)"
# Seconds from the click to the first sound: the length that sox trims as leading silence.
tail -c +"$((click_at + 1))" "$work/recording.raw" >"$work/after-click.raw"
onset="$(sox -t raw -r 32000 -e signed -b 16 -c 1 "$work/after-click.raw" -n stat 2>&1 |
    awk '/^Length/ { print $3 }')"
sounding="$(sox -t raw -r 32000 -e signed -b 16 -c 1 "$work/after-click.raw" -t raw - \
    silence 1 0.002 1% 2>/dev/null | wc -c)"
onset="$(awk -v total="$onset" -v rest="$sounding" 'BEGIN { printf "%.2f", total - rest / 64000 }')"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with sound"
has_dialog && fail "a message box appeared with sound"
echo "with a sound server: RMS $before in the half second before the click, $after in the second" \
    "after it; first sound $onset s after the click"
stop_process "$game_pid"

# Without any sound server (and no sound card here): the game plays on, silent, and says nothing.
stop_process "$pulse_pid"
start_game_with "unix:$work/no-sound-server" "$work/game-silent.log" "$work/silent-runtime"
click_start
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game ended without a sound server"
has_dialog && fail "a message box appeared without a sound server"
if grep -Eiq 'alsa|fluid|pulse|audio|sound|midi|soundfont' "$work/game-silent.log"; then
    fail "the game printed sound messages: $(head -n 3 "$work/game-silent.log")"
fi
echo "PASS: music within a second of Start Game; silent and quiet without a sound server"

#!/usr/bin/env bash
# The sound effects on the real sound path, with the music off so that only they sound: a game
# lost with Down held and a name entered; each sound the game logs is heard at its moment (the
# gaps between them as logged, within 30 ms), and nothing else is. With effects off the same game
# sends nothing at all, and no sound of ours is left in the server's cache.
# Usage: sound_effects_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"
here="$(dirname "${BASH_SOURCE[0]}")"

require_tools pulseaudio pactl pacat parec sox Xvfb xdotool python3

start_sound_session "$game"

our_samples() { PULSE_SERVER="$server" pactl list samples short | grep -c 'kolpin\.' || true; }

play_a_lost_game() {
    rm -f "$work/app/HoF.dat" "$work/turns.log"
    start_game_with_sound KOLPIN_TURN_LOG="$work/turns.log" ./kolpin --no-music
    click_start
    # The sounds reach the cache within moments of the start (a loaded machine may take a
    # while to handle the click); with effects off, none in a second.
    all_cached() { [ "$(our_samples)" -ge 11 ]; }
    if [ "$1" = on ]; then wait_for 10 all_cached || true; else sleep 1; fi
    samples_in_game="$(our_samples)"
    # Down held until the game is lost; the game-over message is answered once the sound of
    # the lost game has ended, so the name's sound starts on its own.
    xdotool keydown Down
    if ! wait_for 180 has_dialog; then
        xdotool keyup Down
        fail "no game-over message"
    fi
    xdotool keyup Down
    sleep 1.2
    local message
    message="$(dialog_window)"
    xdotool windowfocus --sync "$message"
    hold_key Return
    other_dialog() { local w; w="$(dialog_window)"; [ -n "$w" ] && [ "$w" != "$message" ]; }
    wait_for 20 other_dialog || fail "no name prompt after the game-over message"
    xdotool windowfocus --sync "$(dialog_window)"
    xdotool type --delay 60 "Ann"
    hold_key Return
    # The name's sound has ended before the program does.
    sleep 1.5
    xdotool windowfocus --sync "$(main_window)"
    quit_game
}

# Effects on (the default).
start_recording "$work/on.raw"
play_a_lost_game on
stop_recording
[ "$samples_in_game" -ge 11 ] || fail "the sounds were not in the server's cache during the game"
[ "$(our_samples)" = 0 ] || fail "the game left its sounds in the server's cache"
grep -q ' landing$' "$work/turns.log" || fail "no landing was logged"
grep -q ' game_lost$' "$work/turns.log" || fail "the game lost was not logged"
grep -q ' name_entered$' "$work/turns.log" || fail "the name entered was not logged"
python3 "$here/onsets.py" "$work/on.raw" "$work/turns.log" 30 || fail "a sound was not heard at its moment"

# Effects off: the same game sends nothing.
printf '[sound]\neffects=false\n' >"$work/config/kolpin/kolpin.ini"
start_recording "$work/off.raw"
play_a_lost_game off
stop_recording
[ "$samples_in_game" = 0 ] || fail "with effects off the sounds were loaded all the same"
off="$(rms_of "$work/off.raw")"
[ "$off" = 0.000000 ] || fail "with effects off and no music the game still sounded (RMS $off)"
if grep -q ' ' "$work/turns.log"; then fail "with effects off the game logged sounds"; fi
echo "PASS: each effect heard at its moment; effects off leave the game silent"

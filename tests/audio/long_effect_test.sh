#!/usr/bin/env bash
# A sound file far longer than an effect (a minute-long tone in place of the landing's sound)
# is refused with one line on standard error: the other sounds reach the server's cache, that
# one never does, and after the program has ended nothing of ours sounds on or stays cached.
# And a landing's sound of two seconds, the longest an effect may be, still playing when the
# game is quit, ends with the program.
# Usage: long_effect_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"

require_tools pulseaudio pactl parec sox Xvfb xdotool python3

start_sound_session "$game"

# A 1,000 Hz tone of $2 samples at 32 kHz, as a 16-bit mono WAV file $1.
tone() {
    python3 - "$1" "$2" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(32000)
    period = [struct.pack("<h", int(8000 * math.sin(2 * math.pi * i / 32))) for i in range(32)]
    out.writeframes(b"".join(period) * (int(sys.argv[2]) // 32))
PY
}
tone "$work/app/sounds/landing.wav" 2000000

our_samples() { PULSE_SERVER="$server" pactl list samples short | grep 'kolpin\.' || true; }
cached() { [ "$(our_samples | wc -l)" -ge 10 ]; }

start_game_with_sound ./kolpin --no-music
click_start
wait_for 10 cached || fail "the other sounds did not reach the server's cache"
if our_samples | grep -q '\.landing'; then fail "the minute-long landing sound was uploaded"; fi
# Down held until a few pieces have landed: the landings play nothing, the game goes on.
hold_key Down 3
quit_game
start_recording "$work/after.raw"
sleep 1
stop_recording
[ -z "$(our_samples)" ] || fail "the game left its sounds in the server's cache"
after="$(rms_of "$work/after.raw")"
[ "$after" = 0.000000 ] || [ "$after" = 0 ] || fail "a sound of ours went on after the end (RMS $after)"
said="$(grep -c 'landing.wav is longer than 2 seconds and is not played' "$work/kolpin.log" || true)"
[ "$said" = 1 ] || fail "the refused sound was said $said times, not once: $(cat "$work/kolpin.log")"

# Two seconds: played, and the game quit while it sounds.
tone "$work/app/sounds/landing.wav" 64000
: >"$work/kolpin.log"
start_game_with_sound ./kolpin --no-music
click_start
wait_for 10 cached || fail "the sounds did not reach the server's cache"
our_samples | grep -q '\.landing' || fail "the two-second landing sound was not uploaded"
start_recording "$work/quit.raw"
# Down held until the first landing is heard (the music is off: nothing else sounds).
heard() { louder "$(rms_of "$recording")" "$audible"; }
xdotool keydown Down
wait_for 20 heard || { xdotool keyup Down; fail "no landing was heard"; }
xdotool keyup Down
quit_game
from="$(mark)"
sleep 1
to="$(mark)"
stop_recording
quit="$(rms_between "$from" "$to")"
louder "$quit" "$audible" && fail "the landing's sound went on after the end (RMS $quit)"
[ -z "$(our_samples)" ] || fail "the game left its sounds in the server's cache"
echo "PASS: the long sound refused with one line; nothing of ours sounds on or stays cached"

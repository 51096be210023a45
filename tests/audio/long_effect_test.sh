#!/usr/bin/env bash
# A sound file far longer than an effect (a minute-long tone in place of the landing's sound)
# is refused with one line on standard error: the other sounds reach the server's cache, that
# one never does, and after the program has ended nothing of ours sounds on or stays cached.
# Usage: long_effect_test.sh KOLPIN (the built game, with its pictures, tracks and sounds).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"

require_tools pulseaudio pactl parec sox Xvfb xdotool python3

start_sound_session "$game"

# 2,000,000 samples of a 1,000 Hz tone at 32 kHz, as a 16-bit mono WAV file.
python3 - "$work/app/sounds/landing.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(32000)
    period = [struct.pack("<h", int(8000 * math.sin(2 * math.pi * i / 32))) for i in range(32)]
    out.writeframes(b"".join(period) * (2000000 // 32))
PY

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
echo "PASS: the long sound refused with one line; nothing of ours sounds on or stays cached"

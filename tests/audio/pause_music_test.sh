#!/usr/bin/env bash
# The music in a pause, on the real sound path: it fades to silence when another program takes
# the focus and the game pauses (the fade heard whole, with no click at its end), and fades
# back after Enter; P keeps it playing, unless "Music plays on when P pauses" is off, when P
# silences it too.
# Usage: pause_music_test.sh KOLPIN (the built game, with its pictures and tracks beside it).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/sound_session.sh"
game="$1"
here="$(dirname "${BASH_SOURCE[0]}")"

require_tools pulseaudio pactl pacat parec sox Xvfb xdotool xmessage

# -60 dBFS as an RMS amplitude.
quiet=0.001

start_sound_session "$game"

db() { awk -v v="$1" 'BEGIN { if (v <= 0) print "-inf"; else printf "%.1f", 20 * log(v) / log(10) }'; }

start_recording "$work/recording.raw"

# First run, at the defaults: away silences the music, Enter brings it back; P keeps it.
start_game_with_sound
click_start
sleep 1
playing_at="$(mark)"
xmessage -geometry +520+40 "another program" >>"$work/xmessage.log" 2>&1 &
pids+=("$!")
other_window() { xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1; }
shown() { [ -n "$(other_window)" ]; }
wait_for 10 shown || fail "the other program's window did not appear"
away_at="$(mark)"
xdotool windowfocus --sync "$(other_window)"
sleep 2
quiet_end="$(mark)"
xdotool windowfocus --sync "$(main_window)"
hold_key Return
back_at="$(mark)"
sleep 2
back_end="$(mark)"
hold_key p
p_at="$(mark)"
sleep 2
p_end="$(mark)"
quit_game

# Second run with the setting off: P silences the music as well.
printf '[music]\nin_pause=false\n' >"$work/config/kolpin/kolpin.ini"
start_game_with_sound
click_start
sleep 2
hold_key p
p_off_at="$(mark)"
sleep 2
p_off_end="$(mark)"
quit_game
stop_recording

second=64000
playing="$(rms_between "$playing_at" "$((playing_at + second))")"
# The second after the first second away.
away="$(rms_between "$((away_at + second))" "$((away_at + 2 * second))")"
# Back to its level after the fade in.
back="$(rms_between "$((back_at + second / 2))" "$back_end")"
in_p="$(rms_between "$((p_at + second / 2))" "$p_end")"
in_p_off="$(rms_between "$((p_off_at + second))" "$p_off_end")"
[ "$quiet_end" -ge "$((away_at + 2 * second))" ] || fail "the recording fell behind"
echo "music RMS playing $playing ($(db "$playing") dBFS), away $away ($(db "$away") dBFS)," \
    "after Enter $back ($(db "$back") dBFS), P $in_p ($(db "$in_p") dBFS)," \
    "P with the setting off $in_p_off ($(db "$in_p_off") dBFS)"
louder "$playing" "$audible" || fail "no music while playing"
louder "$away" "$quiet" && fail "the music sounds on while the player is away"
louder "$back" "$audible" || fail "the music did not come back after Enter"
louder "$in_p" "$audible" || fail "P silenced the music at the defaults"
louder "$in_p_off" "$quiet" && fail "P with the music in a pause off left the music playing"
# The fades heard whole: the music falls to silence over a few hundred milliseconds, with no
# click at its end, and rises back the same way after Enter.
python3 "$here/fade_shape.py" out "$work/recording.raw" "$((away_at - 3 * second / 4))" "$quiet_end" ||
    fail "the fade out was not heard whole"
python3 "$here/fade_shape.py" in "$work/recording.raw" "$back_at" "$back_end" ||
    fail "the fade in was not heard whole"
echo "PASS: away fades the music to silence and Enter fades it back; P keeps it unless the setting is off"

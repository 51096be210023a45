#!/usr/bin/env bash
# In a real X window: Ctrl+N starts a game, another program's window taking the focus pauses it
# until Enter, Ctrl+Q ends the program during a game and on the start screen.
# Usage: keyboard_and_away_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

require_tools Xvfb xdotool xmessage import compare convert

cp -r "$1" "$work/app"
# No tracks: silent whatever sound the machine has.
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
start_xvfb

start_focused_game() {
    start_game
    xdotool windowfocus --sync "$(main_window)"
}

# A picture of part of the main window: WIDTHxHEIGHT+X+Y in client pixels.
shot() { import -window "$(main_window)" -crop "$1" +repage "$2"; }
board() { shot 300x450+0+0 "$1"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
# The preview of the next piece holds tiles once a game runs.
preview_drawn() {
    shot 30x94+312+200 "$work/preview.png"
    [ "$(convert "$work/preview.png" -format '%[fx:maxima]' info:)" != "0" ]
}

# A fall step at stage 1 is 100 turns, about 1.6 seconds: a running game's board changes
# within 2 seconds.
board_moves() { board "$work/now.png"; ! same "$1" "$work/now.png"; }
start_focused_game
preview_drawn && fail "the preview shows tiles before any game"
xdotool key ctrl+n
wait_for 10 preview_drawn || fail "Ctrl+N on the start screen started no game"
board "$work/run.png"
wait_for 4 board_moves "$work/run.png" || fail "the board stood still in a running game"

# Another program takes the focus: the game pauses.
xmessage -geometry +520+40 "another program" >>"$work/xmessage.log" 2>&1 &
pids+=($!)
other_window() { xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1; }
wait_for 20 bash -c "xdotool search --onlyvisible --name '^xmessage\$' >/dev/null 2>&1" ||
    fail "the other program's window did not appear"
xdotool windowfocus --sync "$(other_window)"
sleep 0.5
board "$work/away-1.png"; sleep 2; board "$work/away-2.png"
same "$work/away-1.png" "$work/away-2.png" || fail "the board moved while another program had the focus"

# Back in the game it stays paused until Enter.
xdotool windowfocus --sync "$(main_window)"
sleep 0.3
board "$work/back-1.png"; sleep 1; board "$work/back-2.png"
same "$work/back-1.png" "$work/back-2.png" || fail "the game went on before Enter"
hold_key Return 0.3
wait_for 4 board_moves "$work/back-2.png" || fail "Enter did not resume the game"

# Ctrl+Q during a game ends the program, as Q does.
xdotool key ctrl+q
wait_for 10 game_ended || fail "Ctrl+Q during a game did not end the program"

# Ctrl+Q on the start screen ends it at once.
start_focused_game
xdotool key ctrl+q
wait_for 10 game_ended || fail "Ctrl+Q on the start screen did not end the program"
echo "PASS: Ctrl+N starts a game; away from it the board stands until Enter; Ctrl+Q ends the program"

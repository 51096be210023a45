#!/usr/bin/env bash
# A game in a real X window closed by the close box, by Ctrl+Q and by SIGTERM comes back at
# the next start as it stood: the board and the counters equal in pictures, SCORE saying PAUSE,
# the kept file used once; Enter carries it on.
# Usage: kept_game_window_test.sh APP_FOLDER [PICTURE_FOLDER [LANGUAGE]]
#   PICTURE_FOLDER: where the picture of each start screen with a kept game is copied, as
#   kept-game-WAY.png; LANGUAGE: the desktop's language the game runs in (English if none).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
require_tools xdotool import compare convert

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
pictures="${2:-}"
language=(LANGUAGE="${3:-en}")
kept="$work/data/kolpin/kept-game"

start_xvfb

# What a window manager's close box does: WM_DELETE_WINDOW sent to the window.
close_box() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display
from Xlib.protocol import event
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
PY
}

# From a picture of the window (client pixels): the board below the two rows the start
# screen's hint covers; SCORE, STAGE and BLOCK; the preview in its outline. The controls below
# them are disabled during a game and enabled at the start screen, so they are left out.
parts() {
    convert "$1" -crop 298x388+1+61 +repage "$2-board.png"
    convert "$1" -crop 105x150+304+118 +repage "$2-counters.png"
    convert "$1" -crop 40x124+306+175 +repage "$2-preview.png"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for way in close_box ctrl_q sigterm; do
    rm -f "$kept"
    start_game "${language[@]}"
    window="$(main_window)"
    click_start
    xdotool windowfocus --sync "$window"
    # Two pieces landed and a third well into the board, then P: the board stands still for
    # its picture.
    hold_key Down 3.9
    hold_key p 0.3
    sleep 0.5
    import -window "$window" "$work/$way-before.png"
    case "$way" in
    close_box) close_box "$window" ;;
    ctrl_q) xdotool key ctrl+q ;;
    sigterm) kill -TERM "$game_pid" ;;
    esac
    wait_for 20 game_ended || fail "$way: the game did not end"
    status=0
    wait "$game_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$way: the game ended with status $status"
    [ -f "$kept" ] || fail "$way: no kept game in the data folder"

    start_game "${language[@]}"
    window="$(main_window)"
    sleep 1
    [ ! -e "$kept" ] || fail "$way: the kept file is still there after it came back"
    import -window "$window" "$work/$way-after.png"
    [ -n "$pictures" ] && cp "$work/$way-after.png" "$pictures/kept-game-$way.png"
    parts "$work/$way-before.png" "$work/$way-before"
    parts "$work/$way-after.png" "$work/$way-after"
    board="$(differing "$work/$way-before-board.png" "$work/$way-after-board.png")"
    counters="$(differing "$work/$way-before-counters.png" "$work/$way-after-counters.png")"
    [ "$board" = 0 ] || fail "$way: the board came back with $board pixels changed"
    [ "$counters" = 0 ] || fail "$way: the counters came back with $counters pixels changed"
    preview="$(differing "$work/$way-before-preview.png" "$work/$way-after-preview.png")"
    [ "$preview" = 0 ] || fail "$way: the preview came back with $preview pixels changed"
    echo "$way: board, counters and preview as they stood (0 pixels differ)"

    # Enter carries it on: SCORE leaves PAUSE, and the piece falls on with Down.
    xdotool windowfocus --sync "$window"
    hold_key Return 0.3
    sleep 0.3
    import -window "$window" "$work/$way-going.png"
    parts "$work/$way-going.png" "$work/$way-going"
    [ "$(differing "$work/$way-after-counters.png" "$work/$way-going-counters.png")" != 0 ] ||
        fail "$way: Enter did not carry the game on (SCORE still the same)"
    hold_key Down 1
    sleep 0.3
    import -window "$window" "$work/$way-moved.png"
    parts "$work/$way-moved.png" "$work/$way-moved"
    [ "$(differing "$work/$way-going-board.png" "$work/$way-moved-board.png")" != 0 ] ||
        fail "$way: the piece did not move on after Enter"
    echo "$way: Enter carried the game on"
    stop_process "$game_pid"
done
echo "PASS: a game closed by the close box, Ctrl+Q and SIGTERM comes back as it stood"

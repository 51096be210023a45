#!/usr/bin/env bash
# The kept size and fullscreen in a real X window: at 150 % and 200 % the window is that many
# times its 414 x 454 pixels; in fullscreen it is the whole screen, black, with the 200 %
# window (the largest that fits 1280 x 1024) at its centre, pixel for pixel; fit to screen
# and F11 on the start screen make the window again at their size while the program runs on.
# Usage: zoom_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config/kolpin"

start_xvfb 1280x1024

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Starts the game with the settings file holding $1 (INI lines) and waits for its window;
# sets $game_pid and $window.
start_game_with_settings() {
    printf '[window]\n%s\n' "$1" >"$work/config/kolpin/kolpin.ini"
    start_game
    window="$(main_window)"
}

window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

for zoom in "100 414x454" "150 621x681" "200 828x908"; do
    set -- $zoom
    start_game_with_settings "size=$1"
    wait_for 10 test "$(window_size)" = "$2" || fail "size $1: window $(window_size), not $2"
    # The window drawn: the logo's place is not black.
    sleep 1
    import -window "$window" "$work/window-$1.png"
    stop_process "$game_pid"
done

start_game_with_settings "fullscreen=true"
wait_for 10 test "$(window_size)" = "1280x1024" || fail "fullscreen: window $(window_size)"
sleep 1
import -window root "$work/fullscreen.png"
stop_process "$game_pid"
# The 200 % window at the centre of the screen, and black all round it.
convert "$work/fullscreen.png" -crop 828x908+226+58 +repage "$work/centre.png"
[ "$(differing "$work/centre.png" "$work/window-200.png")" = 0 ] ||
    fail "fullscreen: the centre is not the 200 % window"
# Black all round: with the window's place painted black, no pixel differs from a black
# screen. (A pixel count, which ImageMagick 6 and 7 read alike; after -draw, 7's %[max] and
# fx:maxima read the largest value even of a black picture.)
convert "$work/fullscreen.png" -fill black -draw "rectangle 226,58 1053,965" "$work/outside.png"
convert -size 1280x1024 xc:black "$work/black.png"
[ "$(differing "$work/outside.png" "$work/black.png")" = 0 ] ||
    fail "fullscreen: not black around the window"
# Fit to screen: the first run finds the screen, makes its window again at 200 % (1024 / 454
# leaves room for no more) and keeps that step for the next start.
start_game_with_settings "size=0"
wait_for 10 test "$(window_size)" = "828x908" || fail "fit: window $(window_size), not 828x908"
# The settings are written on a thread of their own, a moment after the change.
kept() { grep -qx "$1" "$work/config/kolpin/kolpin.ini" 2>/dev/null; }
wait_for 5 kept 'fit_zoom=2' || fail "fit: the step found is not kept"
stop_process "$game_pid"

# F11 on the start screen: the window is made again at once, fullscreen at 200 %; F11 again
# brings it back at 100 %. The program runs on throughout.
start_game_with_settings "size=100"
xdotool windowfocus --sync "$window"
hold_key F11 0.1
fullscreen_shown() { window="$(main_window)" && [ "$(window_size)" = "1280x1024" ]; }
wait_for 10 fullscreen_shown || fail "F11: no fullscreen window"
wait_for 5 kept 'fullscreen=true' || fail "F11: fullscreen not kept"
xdotool windowfocus --sync "$window"
hold_key F11 0.1
windowed() { window="$(main_window)" && [ "$(window_size)" = "414x454" ]; }
wait_for 10 windowed || fail "F11 again: no window at 100 %"
kill -0 "$game_pid" || fail "the program ended on the way"
stop_process "$game_pid"
echo "sizes and fullscreen as kept: PASS"

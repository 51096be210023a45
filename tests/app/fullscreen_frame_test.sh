#!/usr/bin/env bash
# Fullscreen and back under a window manager (openbox): at every size F11 twice gives the
# window back with its whole frame, title bar included, inside the screen, where it was (to
# the pixel; at 200 % a place is said in the window's own pixels, two of the screen's, so a
# frame that stood on an odd pixel may come back one beside it).
# Usage: fullscreen_frame_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed"; exit 77; }
require_tools xdotool xwininfo
cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config/kolpin"

start_xvfb 1280x1024
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# openbox is up once it owns the screen's selection.
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not start"

# The frame's outer rectangle (x y width height) of window $1: the client's place less the
# frame extents the window manager set on it.
frame_of() {
    local geometry extents
    geometry="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}')"
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')"
    [ -n "$extents" ] || extents="0 0 0 0"
    set -- $geometry $extents
    echo "$(($1 - $5)) $(($2 - $7)) $(($3 + $5 + $6)) $(($4 + $7 + $8))"
}
inside_screen() {
    set -- $1
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1280 ] && [ $(($2 + $4)) -le 1024 ]
}
# Whether frames $1 and $2 (x y width height) are the same, the place within $3 pixels.
same_frame() {
    local a=($1) b=($2) dx dy
    dx=$((a[0] - b[0])) dy=$((a[1] - b[1]))
    [ "${dx#-}" -le "$3" ] && [ "${dy#-}" -le "$3" ] && [ "${a[2]} ${a[3]}" = "${b[2]} ${b[3]}" ]
}
window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

for case in "100 414x454" "150 621x681" "200 828x908" "0 828x908"; do
    set -- $case
    size="$1" normal="$2"
    slack=0
    [ "$normal" = 828x908 ] && slack=1
    printf '[window]\nsize=%s\n' "$size" >"$work/config/kolpin/kolpin.ini"
    start_game
    window="$(main_window)"
    wait_for 10 test "$(window_size)" = "$normal" || fail "size $size: window $(window_size)"
    sleep 0.5
    before="$(frame_of "$window")"
    inside_screen "$before" || fail "size $size: the frame $before is not inside the screen"
    for round in 1 2; do
        xdotool windowfocus --sync "$window"
        hold_key F11 0.1
        fullscreen_shown() { window="$(main_window)" && [ "$(window_size)" = "1280x1024" ]; }
        wait_for 10 fullscreen_shown || fail "size $size, F11 $round: no fullscreen window"
        sleep 0.5
        xdotool windowfocus --sync "$window"
        hold_key F11 0.1
        windowed() { window="$(main_window)" && [ "$(window_size)" = "$normal" ]; }
        wait_for 10 windowed || fail "size $size, F11 $round again: window $(window_size)"
        after=""
        settled() { after="$(frame_of "$window")" && same_frame "$after" "$before" "$slack"; }
        wait_for 5 settled ||
            fail "size $size, F11 $round: the frame went from $before to $after"
        inside_screen "$after" || fail "size $size, F11 $round: the frame $after is off the screen"
        echo "size $size, F11 twice, round $round: frame (x y width height) $before, then $after"
    done
    stop_process "$game_pid"
done
echo "fullscreen gives the window back where it was: PASS"

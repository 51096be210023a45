#!/usr/bin/env bash
# Pictures every window of the game in each language at 100 %, under a window manager
# (openbox), frame and title bar included: the start screen, the Hall of Fame, How to play,
# Controls, About, the reset question, the game-over message and the name prompt. Writes one
# picture a language, the windows side by side: OUT_FOLDER/windows-LL.png.
# Usage: tools/window_pictures.sh APP_FOLDER [OUT_FOLDER]   (default out: docs/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tests/support/x_session.sh"
out="$(cd "${2:-$here/docs}" && pwd)"
require_tools openbox xdotool xwininfo xprop import montage

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config/kolpin"

start_xvfb 1280x1024
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not start"

# The frame's rectangle of window $1 on the screen, as ImageMagick crops it (WxH+X+Y).
frame_crop() {
    local x y w h l r t b
    read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /^ *Width/ {w=$NF} /^ *Height/ {h=$NF}
        END {print x, y, w, h}')"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')"
    echo "$((w + ${l:-0} + ${r:-0}))x$((h + ${t:-0} + ${b:-0}))+$((x - ${l:-0}))+$((y - ${t:-0}))"
}
# Takes the active window, frame and all, into $work/LANGUAGE-N.png once it is not $1.
active_other_than() { local w; w="$(xdotool getactivewindow 2>/dev/null)" && [ "$w" != "$1" ]; }
n=0
picture_active() {
    sleep 0.7
    n=$((n + 1))
    import -window root -crop "$(frame_crop "$(xdotool getactivewindow)")" +repage \
        "$work/$language-$n.png"
}

for language in en de fr es it; do
    rm -f "$work/data/kolpin/HoF.dat" "$work/app/HoF.dat"
    printf '[window]\nsize=100\n' >"$work/config/kolpin/kolpin.ini"
    n=0
    start_game LANGUAGE="$language" LANG=C.UTF-8
    main="$(main_window)"
    wait_for 10 active_other_than 0 || fail "$language: no active window"
    xdotool windowactivate --sync "$main"
    picture_active
    # Each window opened from the start screen by its key, pictured, closed with Escape.
    for keys in ctrl+h F1 "shift+F10 Down Down Down Down Down Down Down Down Return" \
        "shift+F10 Up Return"; do
        xdotool windowactivate --sync "$main"
        # shellcheck disable=SC2086 # the key words, one by one
        for key in $keys; do hold_key "$key" 0.1; sleep 0.15; done
        wait_for 10 active_other_than "$main" || fail "$language: $keys opened no window"
        picture_active
        hold_key Escape 0.1
        wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $main ]" ||
            fail "$language: the window of $keys did not close"
    done
    # The reset question: a double click on the stage counter; No keeps the table.
    read -ra stage <<<"$(point_of Stage_Lbl)"
    xdotool mousemove --window "$main" "${stage[0]}" "${stage[1]}" click --repeat 2 1
    wait_for 10 active_other_than "$main" || fail "$language: no reset question"
    picture_active
    hold_key Escape 0.1
    wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $main ]" || fail "$language: reset"
    # A game lost at once, at the highest start level: the message, then the name prompt.
    xdotool windowactivate --sync "$main"
    hold_key ctrl+n 0.3
    xdotool keydown Down
    wait_for 180 active_other_than "$main" || { xdotool keyup Down; fail "$language: no game over"; }
    xdotool keyup Down
    message="$(xdotool getactivewindow)"
    picture_active
    hold_key Return 0.1
    wait_for 20 sh -c "w=\$(xdotool getactivewindow) && [ \"\$w\" != $message ] && [ \"\$w\" != $main ]" ||
        fail "$language: no name prompt"
    picture_active
    hold_key Escape 0.1
    sleep 1
    stop_process "$game_pid"
    montage "$work/$language"-{1..8}.png -background '#808080' -geometry +6+6 -tile 4x2 \
        -colors 128 "PNG8:$out/windows-$language.png"
    echo "$language: $out/windows-$language.png"
done

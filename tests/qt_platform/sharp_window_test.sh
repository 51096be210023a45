#!/usr/bin/env bash
# The real window at QT_SCALE_FACTOR 2 and 1: preview tiles and logo on screen, pixel for pixel.
# Usage: sharp_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
# At 2 each preview cell is a 60 x 60 cell of sprite01@2x.png and its 2 x 2 pixel blocks are
# not all uniform (a nearest-neighbour enlargement of the 30-pixel tile would have them all
# uniform); at 1 each is a 30 x 30 cell of sprite01.gif, as it has always been.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

cp -r "$1" "$work/app"
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid

# The window at scale 2 is 828 x 908 pixels: a screen larger than the usual one.
start_xvfb 1280x1024

# Differing pixels between two pictures of one size.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Writes cell N (0..6) of strip $1 with cells of $2 pixels to $3.
strip_cell() { convert "$1" -crop "${2}x${2}+$(($3 * $2))+0" +repage "$4"; }

# The kind whose cell of strip $1 ($2 pixels) is exactly picture $3; empty when none is.
kind_of() {
    local kind
    for kind in 0 1 2 3 4 5; do
        strip_cell "$1" "$2" "$kind" "$work/kind.png"
        if [ "$(differing "$3" "$work/kind.png")" = 0 ]; then
            echo "$kind"
            return
        fi
    done
}

check_scale() {
    local scale=$1 strip=$2 logo=$3 cell=$((30 * $1)) game_pid window i kind blocks start
    game_log="$work/kolpin-$scale.log" start_game QT_SCALE_FACTOR="$scale"
    window="$(main_window)"
    # Start_Btn's middle, in window units.
    read -ra start <<<"$(point_of Start_Btn)"
    xdotool mousemove --window "$window" $((start[0] * scale)) $((start[1] * scale)) click 1
    preview_drawn() {
        import -window "$window" "$work/shot-$scale.png" 2>/dev/null &&
            convert "$work/shot-$scale.png" -crop "${cell}x${cell}+$((312 * scale))+$((200 * scale))" \
                +repage -format '%[fx:maxima]' info: | grep -qv '^0$'
    }
    wait_for 20 preview_drawn || fail "scale $scale: no preview after Start Game"
    import -window "$window" "$work/shot-$scale.png"
    stop_process "$game_pid"

    # Next_Pic(0..2) at 312, 200 / 232 / 264 in window units.
    for i in 0 1 2; do
        convert "$work/shot-$scale.png" \
            -crop "${cell}x${cell}+$((312 * scale))+$(((200 + 32 * i) * scale))" +repage \
            "$work/preview$i.png"
        kind="$(kind_of "$strip" "$cell" "$work/preview$i.png")"
        [ -n "$kind" ] || fail "scale $scale: preview cell $i is no cell of $(basename "$strip")"
        if [ "$scale" = 2 ]; then
            # One pixel of each 2 x 2 block, doubled again: equal only for an enlargement.
            convert "$work/preview$i.png" -sample 50% -sample 200% "$work/blocks.png"
            blocks="$(differing "$work/preview$i.png" "$work/blocks.png")"
            [ "$blocks" -gt 300 ] ||
                fail "scale 2: preview cell $i looks enlarged ($blocks of 3600 pixels differ)"
            echo "scale 2: preview cell $i is kind $kind of the 2x strip; $blocks pixels off its blocks"
        else
            echo "scale 1: preview cell $i is kind $kind of the strip"
        fi
    done
    convert "$work/shot-$scale.png" \
        -crop "$((97 * scale))x$((105 * scale))+$((312 * scale))+$((8 * scale))" +repage \
        "$work/logo-shown.png"
    [ "$(differing "$work/logo-shown.png" "$logo")" = 0 ] ||
        fail "scale $scale: the logo on screen is not $(basename "$logo")"
}

check_scale 2 "$work/app/Images/sprite01@2x.png" "$work/app/logo@2x.png"
check_scale 1 "$work/app/Images/sprite01.gif" "$work/app/logo.png"
echo "PASS: 2x pictures at scale 2, the strips as before at scale 1"

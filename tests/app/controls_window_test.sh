#!/usr/bin/env bash
# In a real X window: keys chosen on the Controls page from the keyboard alone, kept for the next
# run, a game played to its end with them while the arrows do nothing, "Restore defaults"
# bringing the arrows back; Ctrl+H opening the Hall of Fame on the start screen and during a
# game (the piece held), Escape closing it.
# The page's controls are found by their accessible names, read over AT-SPI, so a new row on the
# page changes nothing here.
# Usage: controls_window_test.sh APP_FOLDER (the folder of the built kolpin with its pictures).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The session bus, for the accessibility tree, is the test's own.
source "$here/../support/own_bus.sh"
run_on_own_bus "$@"

source "$here/../support/x_session.sh"

require_tools Xvfb xdotool import convert compare

cp -r "$1" "$work/app"
# No tracks: silent whatever sound the machine has.
rm -f "$work/app/HoF.dat" "$work/app"/BGM*.mid
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
settings="$work/config/kolpin/kolpin.ini"

start_xvfb
# The accessibility bus for the whole test, so every run of the game and every read of the focus
# meets the same one.
launcher="$(compgen -G "/usr/lib*/at-spi2-core/at-spi-bus-launcher" | head -n 1 || true)"
[ -n "$launcher" ] || launcher=/usr/libexec/at-spi-bus-launcher
"$launcher" --launch-immediately >>"$work/at-spi.log" 2>&1 &
pids+=($!)

# The game as x_session.sh starts it, its window holding the keyboard.
start_focused_game() {
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
    xdotool windowfocus --sync "$(main_window)"
}
quit_game() {
    xdotool windowfocus --sync "$(main_window)"
    xdotool key ctrl+q
    wait_for 10 game_ended || fail "Ctrl+Q did not end the program"
}

page_window() { xdotool search --onlyvisible --name '^Controls$' 2>/dev/null | head -n 1; }
has_page() { [ -n "$(page_window)" ]; }
hall_window() { xdotool search --onlyvisible --name '^Hall of Fame$' 2>/dev/null | head -n 1; }
has_hall() { [ -n "$(hall_window)" ]; }

# The Controls page from the keyboard: Shift+F10 opens the menu, C is its Controls item.
open_page() {
    xdotool windowfocus --sync "$(main_window)"
    xdotool key shift+F10
    sleep 0.5
    xdotool key c
    wait_for 10 has_page || fail "Shift+F10 and C did not open the Controls page"
    xdotool windowfocus --sync "$(page_window)"
    sleep 0.3
}

# Tab until the control named $1 (a row of the page: its action's name) has the focus; $2, if
# given, its description.
focus_to() {
    /usr/bin/python3 "$here/focus_to.py" "$@" >"$work/focus.log" 2>&1 ||
        fail "Tab did not bring the focus to $1"
}

# Where the falling piece is: "left top bottom" of what is drawn on the board, in its pixels,
# inside the board's border.
piece_place() {
    import -window "$(main_window)" -crop 296x446+2+2 +repage "$work/board.png"
    convert "$work/board.png" -fuzz 5% -trim -format '%X %Y %[fx:page.y+h]' info: |
        tr -d '+'
}
left_of() { echo "$1" | cut -d' ' -f1; }
bottom_of() { echo "$1" | cut -d' ' -f3; }
wait_for_piece() {
    local place
    for _ in $(seq 50); do
        place="$(piece_place)"
        # The piece has come fully onto the board (three cells, 90 pixels).
        [ "$(bottom_of "$place")" -ge 90 ] && return 0
        sleep 0.1
    done
    fail "no piece came onto the board"
}

# --- First run: the keys chosen on the page, from the keyboard alone.
start_focused_game
open_page
# Tab to an action's key (not its pad button); Space waits for its key.
choose_key() {
    focus_to "$1" "Press to choose the key of $1"
    xdotool key space
    sleep 0.2
    xdotool key "$2"
    sleep 0.2
}
choose_key "Move left" a
choose_key "Move right" d
choose_key "Cycle the tiles" w
choose_key "Push down" s
choose_key "Pause" k
choose_key "Resume" l
choose_key "Quit" x
xdotool key Escape
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Controls\$' >/dev/null 2>&1" ||
    fail "Escape did not close the Controls page"
# The settings are written on a thread of their own, a moment after the change.
holds() { grep -q "$1" "$settings" 2>/dev/null; }
wait_for 5 holds '^move_left=A$' || fail "the settings file does not keep the new keys"
wait_for 5 holds '^quit=X$' || fail "the settings file does not keep the quit key"
quit_game

# --- Second run: the keys are kept; the arrows do nothing, the new keys move the piece.
start_focused_game
xdotool key ctrl+n
wait_for_piece
sleep 0.5
before="$(piece_place)"
hold_key Left 0.6
hold_key Down 0.6
arrows="$(piece_place)"
[ "$(left_of "$arrows")" -eq "$(left_of "$before")" ] || fail "Left still moves the piece"
# In 0.6 s gravity moves the piece a row at most at stage 1 (a row every 1.6 s).
[ $(($(bottom_of "$arrows") - $(bottom_of "$before"))) -le 30 ] || fail "Down still pushes the piece"
hold_key a 0.6
hold_key s 0.6
moved="$(piece_place)"
[ "$(left_of "$moved")" -lt "$(left_of "$arrows")" ] || fail "A did not move the piece left"
[ $(($(bottom_of "$moved") - $(bottom_of "$arrows"))) -ge 60 ] || fail "S did not push the piece"
# Played to its end with S.
lose_game_and_enter_name "Lefty" s
name_saved() { [ -f "$work/app/HoF.dat" ] && grep -aq 'Lefty               ' "$work/app/HoF.dat"; }
wait_for 20 name_saved || fail "the game played with the new keys did not reach the Hall of Fame"
sleep 0.5

# --- Ctrl+H on the start screen and during a game; Escape closes the window.
xdotool windowfocus --sync "$(main_window)"
xdotool key ctrl+h
wait_for 10 has_hall || fail "Ctrl+H on the start screen did not open the Hall of Fame"
xdotool windowfocus --sync "$(hall_window)"
xdotool key Escape
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Hall of Fame\$' >/dev/null 2>&1" ||
    fail "Escape did not close the Hall of Fame"
xdotool windowfocus --sync "$(main_window)"
xdotool key ctrl+n
wait_for_piece
xdotool key ctrl+h
wait_for 10 has_hall || fail "Ctrl+H during a game did not open the Hall of Fame"
held_1="$(piece_place)"
sleep 2.5
held_2="$(piece_place)"
[ "$held_1" = "$held_2" ] || fail "the piece moved while the Hall of Fame was open"
xdotool windowfocus --sync "$(hall_window)"
xdotool key Escape
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Hall of Fame\$' >/dev/null 2>&1" ||
    fail "Escape did not close the Hall of Fame during a game"
xdotool windowfocus --sync "$(main_window)"
piece_fell() { [ "$(bottom_of "$(piece_place)")" -gt "$(bottom_of "$held_2")" ]; }
wait_for 10 piece_fell || fail "the game did not go on after the Hall of Fame closed"
# X, the quit key as set, ends the game and the program.
hold_key x 0.3
wait_for 10 game_ended || fail "X, the quit key as set, did not end the program"

# --- Third run: "Restore defaults" brings the arrows back.
start_focused_game
open_page
focus_to "Restore defaults"
xdotool key space
# The settings are written off the window's thread, so the file is read until it has changed.
keys_restored() { ! grep -q '^move_left=' "$settings"; }
wait_for 10 keys_restored || fail "Restore defaults left the chosen keys in the settings"
xdotool key Escape
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Controls\$' >/dev/null 2>&1" ||
    fail "Escape did not close the Controls page"
xdotool windowfocus --sync "$(main_window)"
xdotool key ctrl+n
wait_for_piece
before="$(piece_place)"
hold_key Left 0.6
hold_key Down 0.6
after="$(piece_place)"
[ "$(left_of "$after")" -lt "$(left_of "$before")" ] || fail "Left does not move the piece after Restore defaults"
[ $(($(bottom_of "$after") - $(bottom_of "$before"))) -ge 60 ] ||
    fail "Down does not push the piece after Restore defaults"
quit_game
echo "PASS: keys chosen and kept, a game played with them, arrows back after Restore defaults; Ctrl+H opens the Hall of Fame, Escape closes it"

#!/usr/bin/env bash
# The installed game: lays out an install in a temporary prefix, validates its desktop files,
# checks the command line, then plays a game from the installed launcher under Xvfb with the
# program folder read-only, so the Hall of Fame must go to the player's data folder.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
build="$1"
# An unprivileged player must reach the install inside the work folder.
chmod 755 "$work"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

program_dir="$prefix/lib/kolpin"
for file in bin/kolpin lib/kolpin/kolpin lib/kolpin/logo.png lib/kolpin/BGM01.mid \
    lib/kolpin/BGM04.mid lib/kolpin/Images/sprite01.gif lib/kolpin/Images/sprite05.gif \
    share/applications/org.kolpin.Kolpin.desktop share/metainfo/org.kolpin.Kolpin.metainfo.xml \
    share/icons/hicolor/16x16/apps/kolpin.png share/icons/hicolor/256x256/apps/kolpin.png \
    share/icons/hicolor/scalable/apps/kolpin.svg share/man/man6/kolpin.6; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -L "$prefix/bin/kolpin" ] || fail "bin/kolpin is not a link to the program"

desktop-file-validate "$prefix/share/applications/org.kolpin.Kolpin.desktop" ||
    fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kolpin.Kolpin.metainfo.xml" ||
    fail "AppStream metainfo does not validate"
# The man page formats without a single warning.
groff -man -ww -z "$prefix/share/man/man6/kolpin.6" 2>"$work/groff.log" && [ ! -s "$work/groff.log" ] ||
    fail "the man page does not format cleanly"

# The command line needs no display.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kolpin" --help)" || fail "--help failed"
grep -q -- "--version" <<<"$help" || fail "--help does not list the options"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kolpin" --version)" ||
    fail "--version failed"
[ "$version" = "kolpin 2.20" ] || fail "--version printed '$version'"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kolpin" --bogus >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown argument exits with $status"
[ ! -s "$work/out" ] && grep -q "Usage" "$work/err" || fail "no usage message for an unknown argument"

# The game as a player of an installed copy runs it: the program folder cannot be written.
# As root, permissions do not bind, so the game runs as an unprivileged user instead.
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    player="nobody"
    chown "$player" "$home" "$work/runtime"
    run_as=(setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups)
else
    chmod -R a-w "$program_dir"
fi

start_xvfb

(cd "$home" && env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="unix:$work/no-sound-server" \
    "${run_as[@]}" "$prefix/bin/kolpin") >"$work/kolpin.log" 2>&1 &
pids+=($!)
game_pid=$!

wait_for 20 has_main || fail "the installed game opened no window"
main="$(main_window)"
click_start
sleep 1
has_dialog && fail "a message came up at the start: the pictures were not found"

# The falling piece's visible cell (column 5, row 0) shows a picture, not the black board.
import -window "$main" "$work/shot.png"
brightness="$(convert "$work/shot.png" -crop 30x30+152+2 +repage -colorspace Gray \
    -format '%[fx:mean]' info:)"
awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' || fail "no tile drawn (brightness $brightness)"

lose_game_and_enter_name "Installed"

hof="$home/.local/share/kolpin/HoF.dat"
saved() { [ -f "$hof" ] && grep -aq 'Installed           ' "$hof"; }
wait_for 20 saved || fail "the Hall of Fame is not in the data folder"
[ ! -e "$program_dir/HoF.dat" ] || fail "HoF.dat was written into the program folder"
kill -0 "$game_pid" || fail "the game ended after the name"
echo "PASS: installed, validated, command line, game played, Hall of Fame in the data folder"

#!/usr/bin/env bash
# The installed game: lays out an install in a temporary prefix, validates its desktop files,
# checks the command line, then plays a game from the install under Xvfb as the current user
# (root in CI, who could write anywhere): the game finds its pictures and tracks in the data
# folder, keeps its Hall of Fame in $XDG_DATA_HOME/kolpin and leaves the install tree as it was.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
build="$1"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

data_dir="$prefix/share/games/kolpin"
for file in games/kolpin share/games/kolpin/logo.png share/games/kolpin/BGM01.mid \
    share/games/kolpin/BGM04.mid share/games/kolpin/Images/sprite01.gif \
    share/games/kolpin/Images/sprite05.gif share/games/kolpin/sounds/landing.wav \
    share/games/kolpin/sounds/name_entered.wav \
    share/applications/org.kolpin.Kolpin.desktop share/metainfo/org.kolpin.Kolpin.metainfo.xml \
    share/icons/hicolor/16x16/apps/kolpin.png share/icons/hicolor/256x256/apps/kolpin.png \
    share/icons/hicolor/scalable/apps/kolpin.svg share/man/man6/kolpin.6.gz \
    share/doc/kolpin/copyright share/doc/kolpin/changelog.gz; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
# A build that rendered the tracks installs each rendering beside its track.
if [ -e "$build/app/BGM01.ogg" ]; then
    for track in BGM01 BGM04; do
        cmp -s "$build/app/$track.ogg" "$data_dir/$track.ogg" || fail "$track.ogg is not installed"
    done
fi
[ ! -e "$prefix/lib" ] && [ ! -e "$prefix/bin" ] || fail "something is installed in lib/ or bin/"
[ ! -e "$prefix/share/doc/kolpin/LICENSE" ] || fail "LICENSE is installed beside the copyright file"

desktop="$prefix/share/applications/org.kolpin.Kolpin.desktop"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
# The game has no homepage and names none rather than a made-up one; AppStream 1.0 (Debian 13)
# warns of a desktop application without one, and that warning alone is let pass.
if ! appstreamcli validate --no-net "$prefix/share/metainfo/org.kolpin.Kolpin.metainfo.xml" \
    >"$work/appstream.log" 2>&1; then
    cat "$work/appstream.log"
    grep -q '^[EW]: ' "$work/appstream.log" &&
        ! grep '^[EW]: ' "$work/appstream.log" | grep -qv ': url-homepage-missing$' ||
        fail "AppStream metainfo does not validate"
fi
grep -qx 'Exec=kolpin' "$desktop" || fail "the desktop entry does not run the installed command"
# The desktop entry and the AppStream file speak every language the game does.
metainfo="$prefix/share/metainfo/org.kolpin.Kolpin.metainfo.xml"
for language in de fr es it; do
    grep -q "^Comment\[$language\]=" "$desktop" && grep -q "^GenericName\[$language\]=" "$desktop" ||
        fail "the desktop entry has no $language name and comment"
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" &&
        grep -q "<p xml:lang=\"$language\">" "$metainfo" ||
        fail "the AppStream file has no $language summary and description"
done
# The man page formats without a single warning, and is compressed with neither name nor time.
zcat "$prefix/share/man/man6/kolpin.6.gz" >"$work/kolpin.6"
groff -man -ww -z "$work/kolpin.6" 2>"$work/groff.log" && [ ! -s "$work/groff.log" ] ||
    fail "the man page does not format cleanly"
for gz in share/man/man6/kolpin.6.gz share/doc/kolpin/changelog.gz; do
    # gzip header: byte 3 holds the flags (8: a file name follows), bytes 4-7 the time.
    header="$(od -An -tx1 -j3 -N5 "$prefix/$gz" | tr -d ' \n')"
    [ "$header" = "0000000000" ] || fail "$gz carries a name or a time stamp ($header)"
done

# The command line needs no display.
game="$prefix/games/kolpin"
help="$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help)" || fail "--help failed"
grep -q -- "--version" <<<"$help" || fail "--help does not list the options"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)" || fail "--version failed"
release="$(version_of "$build")"
[ -n "$release" ] || fail "no version in the build's generated header"
[ "$version" = "kolpin $release" ] || fail "--version printed '$version'"
# A release names itself in the man page, the changelog and the AppStream metadata too.
grep -q "\"Kolpin $release\"" "$work/kolpin.6" || fail "the man page is not of version $release"
zcat "$prefix/share/doc/kolpin/changelog.gz" | head -n 1 | grep -q "^kolpin ($release) " ||
    fail "the changelog's newest entry is not version $release"
grep -q "<release version=\"$release\"" "$prefix/share/metainfo/org.kolpin.Kolpin.metainfo.xml" ||
    fail "the AppStream metadata's releases do not name version $release"
# Every changelog entry is an AppStream release, newest first, with the same date and as many
# items, so what a player reads in the software centre is what the changelog says.
zcat "$prefix/share/doc/kolpin/changelog.gz" | awk '
    /^kolpin \(/ { version = substr($2, 2, length($2) - 2); items = 0 }
    /^  \* / { items++ }
    /^ -- / { cmd = "date -u -d \"" substr($0, index($0, ">  ") + 3) "\" +%F"; cmd | getline day
              close(cmd); print version, day, items }' >"$work/changelog.releases"
awk '
    /<release / { match($0, /version="[^"]*"/); version = substr($0, RSTART + 9, RLENGTH - 10)
                  match($0, /date="[^"]*"/); day = substr($0, RSTART + 6, RLENGTH - 7); items = 0 }
    /<li>/ { items++ }
    /<\/release>/ { print version, day, items }' "$metainfo" >"$work/appstream.releases"
[ -s "$work/changelog.releases" ] || fail "no entry read from the changelog"
diff -u "$work/changelog.releases" "$work/appstream.releases" >"$work/releases-diff.log" ||
    fail "the AppStream releases are not the changelog's: $(cat "$work/releases-diff.log")"
# Nothing the AppStream file names is fetched from an address that does not exist.
! grep -qE 'https?://[^"<]*\.invalid' "$metainfo" || fail "the AppStream file names a placeholder address"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --bogus >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown argument exits with $status"
[ ! -s "$work/out" ] && grep -q "Usage" "$work/err" || fail "no usage message for an unknown argument"

# The game runs through a link elsewhere, as a command linked onto the PATH would be, from a
# folder without tracks: it must find the real executable and, from it, the data folder.
home="$work/home"
mkdir -p "$home" "$work/runtime" "$work/links"
chmod 700 "$work/runtime"
ln -s "$game" "$work/links/kolpin"
tree_before="$(find "$prefix" -printf '%p %s %T@\n' | sort)"

# Every file the game opens in the data folder, to see that it reads the tracks from there.
inotifywait -m -e open --format '%f' "$data_dir" >"$work/opened" 2>"$work/inotify.log" &
pids+=($!)
wait_for 10 grep -q 'Watches established' "$work/inotify.log" || fail "inotifywait set up no watch"

start_xvfb

# The user's own folders under $home, as a desktop session gives them.
game_dir="$home" start_game HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" "$work/links/kolpin"
main="$(main_window)"
# The window's class is the one the desktop entry names.
wm_class="$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')"
grep -qx "StartupWMClass=$wm_class" "$desktop" ||
    fail "the window's class '$wm_class' is not the desktop entry's StartupWMClass"
click_start
sleep 1
has_dialog && fail "a message came up at the start: the pictures were not found"

# The falling piece's visible cell (column 5, row 0) shows a picture, not the black board.
import -window "$main" "$work/shot.png"
brightness="$(convert "$work/shot.png" -crop 30x30+152+2 +repage -colorspace Gray \
    -format '%[fx:mean]' info:)"
awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' || fail "no tile drawn (brightness $brightness)"
wait_for 10 grep -qx 'BGM01.mid' "$work/opened" || fail "the first track was not read from the data folder"

lose_game_and_enter_name "Installed"

hof="$home/.local/share/kolpin/HoF.dat"
saved() { [ -f "$hof" ] && grep -aq 'Installed           ' "$hof"; }
wait_for 20 saved || fail "the Hall of Fame is not in the data folder"
kill -0 "$game_pid" || fail "the game ended after the name"
stop_process "$game_pid"
tree_after="$(find "$prefix" -printf '%p %s %T@\n' | sort)"
[ "$tree_before" = "$tree_after" ] ||
    fail "the game changed its install tree: $(diff <(echo "$tree_before") <(echo "$tree_after") | tail -n 5)"
echo "PASS: installed, validated, command line, game played, Hall of Fame in the data folder"

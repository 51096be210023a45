#!/usr/bin/env bash
# The Debian package: builds it from the build tree, checks where its files go and runs lintian
# on it with every tag shown down to pedantic ones; any tag fails the test.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
build="$1"

require_tools cpack dpkg-deb lintian file

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed"
debs=("$work"/deb/kolpin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single kolpin package"
deb="${debs[0]}"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for path in ./usr/games/kolpin ./usr/share/games/kolpin/Images/sprite01.gif \
    ./usr/share/games/kolpin/BGM01.mid ./usr/share/games/kolpin/logo.png \
    ./usr/share/man/man6/kolpin.6.gz ./usr/share/doc/kolpin/copyright \
    ./usr/share/doc/kolpin/changelog.gz; do
    grep -qx -- "$path" "$work/contents" || fail "$path is not in the package"
done
# A build that rendered the tracks ships the renderings, and the decoder they are played with.
if [ -e "$build/app/BGM01.ogg" ]; then
    grep -qx -- ./usr/share/games/kolpin/BGM01.ogg "$work/contents" ||
        fail "the tracks' renderings are not in the package"
    dpkg-deb -f "$deb" Depends | grep -q 'libvorbisfile3' ||
        fail "the package does not depend on libvorbisfile3: $(dpkg-deb -f "$deb" Depends)"
fi
! grep -q '^\./usr/lib/\|^\./usr/bin/' "$work/contents" || fail "the package puts files in /usr/lib or /usr/bin"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in section games"
# The gamepads are read through SDL2, which the package must bring along.
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
    fail "the package does not depend on SDL2: $(dpkg-deb -f "$deb" Depends)"
# Without Qt's Wayland plugin the game cannot open a window in a Wayland session without X;
# without Qt's translations the toolkit's own menus stay English.
for recommended in qt6-wayland qt6-translations-l10n; do
    dpkg-deb -f "$deb" Recommends | tr ',' '\n' | grep -qx " *$recommended" ||
        fail "the package does not recommend $recommended"
done

# A packager's staged install gives the package's tree: the same paths, and the same bytes in
# every file but the program, which the package strips.
DESTDIR="$work/staged" cmake --install "$build" --prefix /usr >"$work/staged.log" 2>&1 ||
    fail "DESTDIR=... cmake --install failed"
dpkg-deb -x "$deb" "$work/unpacked"
tree_of() { (cd "$1" && find . -mindepth 1 \( -type d -printf '%p/\n' -o -printf '%p\n' \) | sort); }
tree_of "$work/staged" >"$work/staged.tree"
tree_of "$work/unpacked" >"$work/unpacked.tree"
grep -qx './usr/games/kolpin' "$work/staged.tree" || fail "the staged install holds no program"
diff -u "$work/unpacked.tree" "$work/staged.tree" >"$work/tree-diff.log" ||
    fail "the staged install and the package hold different paths: $(head -c 600 "$work/tree-diff.log")"
while read -r path; do
    case "$path" in */ | ./usr/games/kolpin) continue ;; esac
    cmp -s "$work/staged/$path" "$work/unpacked/$path" || fail "$path differs from the package's"
done <"$work/staged.tree"

# lintian refuses nothing as root but says it is not recommended; that line is no tag.
lintian -L '>=pedantic' --display-experimental --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    true
# AppStream 1.0 (Debian 13) warns that the game names no homepage, and it has none: the Debian
# source package overrides that one tag (debian/kolpin.lintian-overrides); the install test
# still fails on any other AppStream warning.
grep -v -e '^running with root privileges' \
    -e '^W: kolpin: appstream-metadata-validation-failed ' "$work/lintian.log" >"$work/tags.log" || true
if grep -q '^[EWIPX]: ' "$work/tags.log"; then
    cat "$work/tags.log" >&2
    fail "lintian reports tags for the package"
fi
# lintian that could not read the package says so without a tag.
[ ! -s "$work/tags.log" ] || fail "lintian said: $(head -n 3 "$work/tags.log")"
echo "PASS: package built, laid out for Debian as a staged install is, lintian clean down to pedantic tags"

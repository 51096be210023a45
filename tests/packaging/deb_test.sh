#!/usr/bin/env bash
# The Debian package: builds it from the build tree, checks where its files go and runs lintian
# on it with every tag shown down to pedantic ones; any tag fails the test.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
build="$1"

for tool in cpack dpkg-deb lintian file; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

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
! grep -q '^\./usr/lib/\|^\./usr/bin/' "$work/contents" || fail "the package puts files in /usr/lib or /usr/bin"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in section games"
# The gamepads are read through SDL2, which the package must bring along.
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
    fail "the package does not depend on SDL2: $(dpkg-deb -f "$deb" Depends)"

# lintian refuses nothing as root but says it is not recommended; that line is no tag.
lintian -L '>=pedantic' --display-experimental --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    true
grep -v '^running with root privileges' "$work/lintian.log" >"$work/tags.log" || true
if grep -q '^[EWIPX]: ' "$work/tags.log"; then
    cat "$work/tags.log" >&2
    fail "lintian reports tags for the package"
fi
# lintian that could not read the package says so without a tag.
[ ! -s "$work/tags.log" ] || fail "lintian said: $(head -n 3 "$work/tags.log")"
echo "PASS: package built, laid out for Debian, lintian clean down to pedantic tags"

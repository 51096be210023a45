#!/usr/bin/env bash
# The committed sound effects are exactly what tools/make_sounds draws from its source.
# Usage: sounds_match_source.sh MAKE_SOUNDS COMMITTED_FOLDER
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$1" "$work"
status=0
for drawn in "$work"/*.wav; do
    name="$(basename "$drawn")"
    cmp -s "$drawn" "$2/$name" || { echo "FAIL: $name differs from what make_sounds draws"; status=1; }
done
for kept in "$2"/*.wav; do
    [ -e "$work/$(basename "$kept")" ] || { echo "FAIL: $(basename "$kept") is not drawn by make_sounds"; status=1; }
done
[ "$status" = 0 ] && echo "PASS: $(ls "$work" | wc -l) sounds match their source"
exit "$status"

#!/bin/sh
# Builds the tracks listed in tracks.txt (BGM01.mid ..) from their ABC sources with abc2midi.
# The MIDI files are committed; run this after changing a source and commit both.
set -eu
cd "$(dirname "$0")"
command -v abc2midi >/dev/null || { echo "abc2midi is missing (Debian package abcmidi)" >&2; exit 1; }
for track in $(grep -v '^#' tracks.txt); do
    # -silent keeps abc2midi's banner quiet; any warning about a source still shows.
    abc2midi "$track.abc" -silent -o "$track.mid"
    echo "built $track.mid"
done

#!/usr/bin/env bash
# What reaches the sound server of each track, against its offline rendering: each of our tracks
# played as the game plays it (from its rendering, when one is beside it), and a player's own
# track (BGM02.mid with one byte of its title changed, so FluidSynth plays it), recorded from a
# private null sink of the service's own rate and format, then compared with the synthesizer's
# offline rendering of the same file: the level of each second and the third-octave bands.
# Usage: bench/track_recording.sh GAME_FOLDER [MEDIA_TOOL]
#        (the built game's folder, with the tracks and renderings beside it; the tool defaults to
#        GAME_FOLDER/../audio/kolpin_media_tool)
# Every case plays in real time on a sound server of its own, all at once: about 2.5 minutes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$(cd "${1:?usage: bench/track_recording.sh GAME_FOLDER [MEDIA_TOOL]}" && pwd)"
tool="${2:-$game/../audio/kolpin_media_tool}"
[ -x "$tool" ] || { echo "no media tool at $tool" >&2; exit 2; }
for t in pulseaudio parec python3; do
    command -v "$t" >/dev/null || { echo "$t is missing" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kolpin-tracks.XXXXXX")"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Writes the raw float recording $1 (stereo, 32 kHz) as a float WAV $2, from its first sound on,
# as long as the reference $3 is from its own first sound on; the reference trimmed alike to $4.
trim() {
    python3 - "$@" <<'EOF'
import struct, sys
def frames_of_wav(path):
    data = open(path, 'rb').read()
    at = data.index(b'data') + 8
    return data[at:]
def first_sound(raw):
    n = len(raw) // 8
    values = struct.unpack('<%df' % (2 * n), raw[:8 * n])
    for i in range(n):
        if abs(values[2 * i]) > 1e-6 or abs(values[2 * i + 1]) > 1e-6:
            return i
    return n
def write_wav(path, raw):
    header = b'RIFF' + struct.pack('<I', 36 + len(raw)) + b'WAVE' + b'fmt ' + struct.pack(
        '<IHHIIHH', 16, 3, 2, 32000, 32000 * 8, 8, 32) + b'data' + struct.pack('<I', len(raw))
    open(path, 'wb').write(header + raw)
recording, out, reference, reference_out = sys.argv[1:5]
rec = open(recording, 'rb').read()
ref = frames_of_wav(reference)
ref = ref[8 * first_sound(ref):]
rec = rec[8 * first_sound(rec):][:len(ref)]
write_wav(out, rec)
write_wav(reference_out, ref)
print('%.2f s recorded, %.2f s of reference' % (len(rec) / 8 / 32000, len(ref) / 8 / 32000))
EOF
}

# One case: folder $1 holds the file $2 (and what plays beside it); plays it for $3 seconds.
record_case() {
    local name="$1" file="$2" seconds="$3" dir="$work/$1"
    mkdir -p "$dir/runtime" "$dir/home"
    chmod 700 "$dir/runtime"
    env XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --use-pid-file=no \
        -L "module-null-sink sink_name=rec rate=32000 channels=2 format=float32le" \
        -L module-native-protocol-unix >"$dir/pulse.log" 2>&1 &
    local pulse=$!
    local server="unix:$dir/runtime/pulse/native"
    for _ in $(seq 100); do [ -S "$dir/runtime/pulse/native" ] && break; sleep 0.1; done
    PULSE_SERVER="$server" parec --device=rec.monitor --format=float32le --rate=32000 \
        --channels=2 --raw >"$dir/recording.raw" 2>"$dir/parec.log" &
    local recorder=$!
    sleep 0.5
    PULSE_SERVER="$server" "$tool" play "$file" "$seconds" >"$dir/play.log" 2>&1
    sleep 0.5
    kill "$recorder" "$pulse" 2>/dev/null || true
    wait "$recorder" "$pulse" 2>/dev/null || true
}

# The offline renderings: each file alone in a folder, so the synthesizer renders it.
mkdir -p "$work/offline"
cases=()
while read -r track; do
    [ -n "$track" ] || continue
    cp "$game/$track.mid" "$work/offline/$track.mid"
    [ -f "$game/$track.ogg" ] || echo "note: no $track.ogg beside the game: it plays through FluidSynth"
    mkdir -p "$work/$track"
    cp "$game/$track.mid" "$work/$track/"
    [ -f "$game/$track.ogg" ] && cp "$game/$track.ogg" "$work/$track/"
    cases+=("$track:$work/$track/$track.mid:$work/offline/$track.mid")
done < <(grep -v '^#' "$here/assets/music/tracks.txt")
# A player's own track: other bytes than those of our rendering, in a folder of its own.
mkdir -p "$work/own"
python3 - "$game/BGM02.mid" "$work/own/BGM02.mid" <<'EOF'
import re, sys
data = bytearray(open(sys.argv[1], 'rb').read())
# A letter of the first word of a text event changes case: the notes stay those of the track.
data[re.search(rb'[a-z]{4,}', bytes(data)).start()] ^= 0x20
open(sys.argv[2], 'wb').write(bytes(data))
EOF
cp "$work/own/BGM02.mid" "$work/offline/own.mid"
cases+=("own:$work/own/BGM02.mid:$work/offline/own.mid")

for c in "${cases[@]}"; do
    IFS=: read -r name file reference <<<"$c"
    "$tool" render --wav "$work/offline/$name.wav" "$reference" >"$work/offline/$name.txt" 2>&1
    seconds="$(awk -F'[: ]+' '{ for (i = 1; i < NF; i++) if ($(i + 1) == "s,") { print $i + 2; exit } }' \
        "$work/offline/$name.txt")"
    record_case "$name" "$file" "$seconds" &
    pids+=($!)
done
wait "${pids[@]}"
pids=()

for c in "${cases[@]}"; do
    IFS=: read -r name file reference <<<"$c"
    echo "== $name ($(head -n 1 "$work/$name/play.log"))"
    trim "$work/$name/recording.raw" "$work/$name/recorded.wav" "$work/offline/$name.wav" \
        "$work/$name/reference.wav"
    "$tool" compare "$work/$name/reference.wav" "$work/$name/recorded.wav" || true
done

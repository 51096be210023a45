#!/usr/bin/env bash
# The benchmark table's arithmetic and verdicts, over small sets of readings: each case gives the
# builds, the readings ("ROUND KEY VALUE", rounds joined by ";"), a row of the table, and the
# median, verdict and spread that row must show. Nothing here is timed.
set -euo pipefail
report="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/report.awk"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The cells of row $2 in the table $1: "MEDIAN|VERDICT|SPREAD". The columns are found from the
# header: the verdict's column starts where its title does, and is 12 characters wide.
cells_of() {
    awk -v label="$2" '
        function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }
        /^figure / { at = index($0, "verdict"); next }
        function trim_end(s) { sub(/ +$/, "", s); return s }
        at && trim_end(substr($0, 1, 58)) == label {
            n = split(trim(substr($0, 1, at - 1)), before, " ")
            rest = substr($0, at + 12)
            m = split(trim(rest), after, " ")
            print before[n] "|" trim(substr($0, at, 12)) "|" after[m]
            found = 1
        }
        END { exit !found }' "$1"
}

failures=0
cases=0
# builds | readings | row | median | verdict | spread
while IFS='|' read -r builds readings row median verdict spread; do
    [ -n "$builds" ] || continue
    [[ "$builds" == \#* ]] && continue
    cases=$((cases + 1))
    tr ';' '\n' <<<"$readings" | sed 's/^ *//' >"$work/readings"
    rounds="$(awk 'NF {print $1}' "$work/readings" | sort -n | tail -n 1)"
    awk -v builds="$builds" -v rounds="$rounds" -v seconds=20 -f "$report" "$work/readings" >"$work/table"
    expected="$median|$verdict|$spread"
    if ! got="$(cells_of "$work/table" "$row")"; then
        echo "FAIL case $cases: no row \"$row\" in the table" >&2
        failures=$((failures + 1))
    elif [ "$got" != "$expected" ]; then
        echo "FAIL case $cases, \"$row\": got $got, expected $expected" >&2
        failures=$((failures + 1))
    fi
done <<'EOF'
# A bound: every round under it, every round over it, rounds on both sides with the median under
# the line, the highest round just under it, rounds on both sides with the median over it.
after|1 floor.cpu 0.2;1 after.silent_cpu 0.20;2 floor.cpu 0.2;2 after.silent_cpu 0.21;3 floor.cpu 0.2;3 after.silent_cpu 0.22|running game silent: CPU / timer floor CPU|1.05|met|1.00...1.10
after|1 floor.cpu 0.2;1 after.silent_cpu 0.24;2 floor.cpu 0.2;2 after.silent_cpu 0.25;3 floor.cpu 0.2;3 after.silent_cpu 0.26|running game silent: CPU / timer floor CPU|1.25|not met|1.20...1.30
after|1 floor.cpu 0.2;1 after.silent_cpu 0.22;2 floor.cpu 0.2;2 after.silent_cpu 0.226;3 floor.cpu 0.2;3 after.silent_cpu 0.242|running game silent: CPU / timer floor CPU|1.13|within noise|1.10...1.21
after|1 floor.cpu 0.2;1 after.silent_cpu 0.20;2 floor.cpu 0.2;2 after.silent_cpu 0.22;3 floor.cpu 0.2;3 after.silent_cpu 0.2298|running game silent: CPU / timer floor CPU|1.10|met|1.00...1.15
after|1 floor.cpu 0.2;1 after.silent_cpu 0.228;2 floor.cpu 0.2;2 after.silent_cpu 0.25;3 floor.cpu 0.2;3 after.silent_cpu 0.26|running game silent: CPU / timer floor CPU|1.25|within noise|1.14...1.30
# The median over the rounds that have the ratio: a round without its floor is left out, not 0.
after|1 floor.cpu 0.2;1 after.silent_cpu 0.40;2 after.silent_cpu 0.20;3 floor.cpu 0.2;3 after.silent_cpu 0.22;4 floor.cpu 0;4 after.silent_cpu 0.22|running game silent: CPU / timer floor CPU|1.55|within noise|1.10...2.00
# A ratio is taken within its round: pooled over the rounds, these readings would give 1.15.
after|1 floor.cpu 0.1;1 after.silent_cpu 0.13;2 floor.cpu 0.3;2 after.silent_cpu 0.33|running game silent: CPU / timer floor CPU|1.20|within noise|1.10...1.30
# An exact figure: met only when every round has it.
after|1 after.music_lck 0;2 after.music_lck 0;3 after.music_lck 0|locked memory with music (MiB)|0.0|met|0.0...0.0
after|1 after.music_lck 0;2 after.music_lck 0.5;3 after.music_lck 0|locked memory with music (MiB)|0.0|not met|0.0...0.5
# A bound on a reading itself.
after|1 after.music_rss 36.2;2 after.music_rss 37.9;3 after.music_rss 37.0|resident memory with music (MiB)|37.0|met|36.2...37.9
after|1 after.music_rss 36.2;2 after.music_rss 38.4;3 after.music_rss 37.0|resident memory with music (MiB)|37.0|within noise|36.2...38.4
# The music's cost: (music - silent) over the rendering, then with what the sound server adds
# beyond its idle reading. Round 1: (0.5 - 0.2) / 1.0 = 0.30, and (0.3 + 0.4 - 0.1) / 1.0 = 0.60.
after|1 after.music_cpu 0.5;1 after.silent_cpu 0.2;1 after.render_cpu 1.0;1 after.server_cpu 0.4;1 after.server_idle_cpu 0.1|  music's own cost in the game: (music - silent) / render|0.30|met|0.30...0.30
after|1 after.music_cpu 0.5;1 after.silent_cpu 0.2;1 after.render_cpu 1.0;1 after.server_cpu 0.4;1 after.server_idle_cpu 0.1|    the sound server's share counted too|0.60|not met|0.60...0.60
after|1 after.music_cpu 0.3;1 after.silent_cpu 0.2;1 after.render_cpu 1.0;1 after.server_cpu 0.15;1 after.server_idle_cpu 0.1;2 after.music_cpu 0.35;2 after.silent_cpu 0.2;2 after.render_cpu 1.0;2 after.server_cpu 0.3;2 after.server_idle_cpu 0.1|    the sound server's share counted too|0.25|within noise|0.15...0.35
# The effects: on against off in the same played game, the sound server counted. The game alone
# adds 0.1 of its 1.0 off; with the server's 0.3 more it is 0.4, over the goal.
after|1 after.effects_on_cpu 1.1;1 after.effects_off_cpu 1.0;1 after.effects_on_server_cpu 0.35;1 after.effects_off_server_cpu 0.05|effects in a played game: (on - off) / off, server counted|0.40|not met|0.40...0.40
after|1 after.effects_on_cpu 1.1;1 after.effects_off_cpu 1.0;1 after.effects_on_server_cpu 0.15;1 after.effects_off_server_cpu 0.05;2 after.effects_on_cpu 1.2;2 after.effects_off_cpu 1.0;2 after.effects_on_server_cpu 0.2;2 after.effects_off_server_cpu 0.1|effects in a played game: (on - off) / off, server counted|0.25|met|0.20...0.30
# A round without the server's reading with effects off has no figure.
after|1 after.effects_on_cpu 1.1;1 after.effects_off_cpu 1.0;1 after.effects_on_server_cpu 0.15;2 after.effects_on_cpu 1.5;2 after.effects_off_cpu 1.0;2 after.effects_on_server_cpu 0.2;2 after.effects_off_server_cpu 0.1|effects in a played game: (on - off) / off, server counted|0.60|not met|0.60...0.60
# Start-up against the other build, round by round; without it, no figure and no verdict.
after before|1 after.startup 50;1 before.startup 50;2 after.startup 52;2 before.startup 50;3 after.startup 60;3 before.startup 50|start-up to mapped window: this tree / before|1.04|within noise|1.00...1.20
after before|1 after.startup 50;1 before.startup 50;2 after.startup 52;2 before.startup 50;3 after.startup 51;3 before.startup 50|start-up to mapped window: this tree / before|1.02|met|1.00...1.04
after|1 after.startup 50;2 after.startup 52|start-up to mapped window: this tree / before|-||-
# With two builds the verdict stays this tree's.
after before|1 floor.cpu 0.2;1 after.silent_cpu 0.20;1 before.silent_cpu 0.30;2 floor.cpu 0.2;2 after.silent_cpu 0.21;2 before.silent_cpu 0.32|running game silent: CPU / timer floor CPU|1.02|met|1.00...1.05
EOF

[ "$cases" -ge 20 ] || { echo "FAIL: only $cases cases were read" >&2; exit 1; }
if [ "$failures" -gt 0 ]; then
    echo "$failures of $cases cases failed" >&2
    exit 1
fi
echo "all $cases cases passed"

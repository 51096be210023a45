# The table of bench/run.sh: medians over the rounds of its readings ("ROUND KEY VALUE" lines).
# A ratio is taken within each round, from that round's readings, and its median is printed.
# Variables: builds ("after" or "after before"), rounds, seconds.

function median(list, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
        }
    if (n == 0) return ""
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}

# The figure of a row for build b in round r: a reading, or a reading over another; "" if missing.
function value(row, b, r,    num, den) {
    num = row_num[row]; den = row_den[row]
    gsub(/B/, b, num); gsub(/B/, b, den)
    if (!((r, num) in reading)) return ""
    if (den == "") return reading[r, num]
    if (!((r, den) in reading) || reading[r, den] <= 0) return ""
    return reading[r, num] / reading[r, den]
}

function column(row, b,    r, n, v, list) {
    n = 0
    for (r = 1; r <= rounds; r++) {
        v = value(row, b, r)
        if (v != "") list[++n] = v
    }
    return median(list, n)
}

# The lowest and highest of the rounds: how far the machine's noise spreads a figure. Sets low
# and high ("" when no round has the figure).
function spread(row, b,    r, v) {
    low = ""; high = ""
    for (r = 1; r <= rounds; r++) {
        v = value(row, b, r)
        if (v == "") continue
        if (low == "" || v < low) low = v
        if (high == "" || v > high) high = v
    }
}

function spread_cell(format) { return low == "" ? "-" : sprintf(format "..." format, low, high) }

# The median of this tree's figure over the other build's, round by round.
function change(row,    r, n, a, o, list) {
    n = 0
    for (r = 1; r <= rounds; r++) {
        a = value(row, "after", r); o = value(row, "before", r)
        if (a != "" && o != "" && o > 0) list[++n] = a / o
    }
    return median(list, n)
}

# The verdict on the rounds' spread [lo, hi] against a goal "<= X" or "X" (a figure that must be
# exactly X). A bound is met when every round is within it and not met when none is; when the
# spread crosses the line, the rounds cannot tell, and the verdict says so. An exact figure is met
# only when every round has it.
function verdict(goal, lo, hi,    line) {
    if (goal == "" || lo == "") return ""
    if (goal ~ /^<= /) {
        line = substr(goal, 4) + 0
        if (hi <= line) return "met"
        if (lo > line) return "not met"
        return "within noise"
    }
    return lo == goal + 0 && hi == goal + 0 ? "met" : "not met"
}

function add(label, goal, format, num, den) {
    rows++
    row_label[rows] = label; row_goal[rows] = goal; row_format[rows] = format
    row_num[rows] = num; row_den[rows] = den
}

function cell(format, v) { return v == "" ? "-" : sprintf(format, v) }

{ reading[$1, $2] = $3 }

# Whether round r has every reading named in the list "KEY KEY ...", B standing for build b.
function has(r, b, keys,    list, n, i, k) {
    n = split(keys, list, " ")
    for (i = 1; i <= n; i++) {
        k = list[i]; gsub(/B/, b, k)
        if (!((r, k) in reading)) return 0
    }
    return 1
}

function at(r, b, key) { gsub(/B/, b, key); return reading[r, key] }

END {
    n = split(builds, build_list, " ")
    for (r = 1; r <= rounds; r++)
        for (i = 1; i <= n; i++) {
            b = build_list[i]
            # What the music adds to a running game, against what the same music costs offline;
            # then with the sound server's share, beyond what it costs idle beside a silent game.
            if (has(r, b, "B.music_cpu B.silent_cpu"))
                reading[r, b ".music_added"] = at(r, b, "B.music_cpu") - at(r, b, "B.silent_cpu")
            idle = has(r, b, "B.server_idle_cpu") ? at(r, b, "B.server_idle_cpu") : 0
            if (has(r, b, "B.music_cpu B.silent_cpu B.server_cpu"))
                reading[r, b ".music_added_server"] = reading[r, b ".music_added"] + at(r, b, "B.server_cpu") - idle
            # The effects in the same played game, on against off, the game and the sound server
            # each read over the same seconds.
            if (has(r, b, "B.effects_on_cpu B.effects_on_server_cpu B.effects_off_cpu B.effects_off_server_cpu"))
                reading[r, b ".effects_added"] = at(r, b, "B.effects_on_cpu") + at(r, b, "B.effects_on_server_cpu") \
                    - at(r, b, "B.effects_off_cpu") - at(r, b, "B.effects_off_server_cpu")
            # This tree's start-up against the other build's, timed in the same round.
            if (b == "after" && has(r, "", "after.startup before.startup") && at(r, "", "before.startup") > 0)
                reading[r, "after.startup_change"] = at(r, "", "after.startup") / at(r, "", "before.startup")
        }
    add("running game silent: CPU / timer floor CPU", "<= 1.15", "%.2f", "B.silent_cpu", "floor.cpu")
    add("running game with music: CPU / offline render", "<= 1.3", "%.2f", "B.music_cpu", "B.render_cpu")
    add("  music's own cost in the game: (music - silent) / render", "<= 1.4", "%.2f", "B.music_added", "B.render_cpu")
    add("    the sound server's share counted too", "<= 0.3", "%.2f", "B.music_added_server", "B.render_cpu")
    add("effects in a played game: (on - off) / off, server counted", "<= 0.33", "%.2f", "B.effects_added", "B.effects_off_cpu")
    add("resident memory with music (MiB)", "<= 38", "%.1f", "B.music_rss", "")
    add("locked memory with music (MiB)", "0", "%.1f", "B.music_lck", "")
    add("resident memory silent (MiB)", "<= 30", "%.1f", "B.silent_rss", "")
    add("resident memory silent / empty window", "", "%.2f", "B.silent_rss", "empty.rss")
    add("start-up to mapped window: game / empty", "<= 1.3", "%.2f", "B.startup", "empty.startup")
    add("start-up to mapped window: this tree / before", "<= 1.1", "%.2f", "B.startup_change", "")
    add("CPU muted by M / silent", "", "%.2f", "B.muted_cpu", "B.silent_cpu")
    add("CPU, game silent (% of a core)", "", "%.3f", "B.silent_cpu", "")
    add("CPU, timer floor (%)", "", "%.3f", "floor.cpu", "")
    add("CPU, game with music (%)", "", "%.3f", "B.music_cpu", "")
    add("CPU, offline render of BGM01 (%)", "", "%.3f", "B.render_cpu", "")
    add("  a single rendering, the tool's start-up included (%)", "", "%.3f", "B.render_once", "")
    add("CPU, sound server with music (%)", "", "%.3f", "B.server_cpu", "")
    add("CPU, game muted by M (%)", "", "%.3f", "B.muted_cpu", "")
    add("CPU, sound server idle (%)", "", "%.3f", "B.server_idle_cpu", "")
    add("CPU, played game, effects off (%)", "", "%.3f", "B.effects_off_cpu", "")
    add("CPU, played game, effects on (%)", "", "%.3f", "B.effects_on_cpu", "")
    add("CPU, sound server, effects off (%)", "", "%.3f", "B.effects_off_server_cpu", "")
    add("CPU, sound server, effects on (%)", "", "%.3f", "B.effects_on_server_cpu", "")
    add("effects played a second, effects on", "", "%.2f", "B.effects_played", "")
    add("games lost while played, effects off", "", "%.0f", "B.effects_off_games_lost", "")
    add("games lost while played, effects on", "", "%.0f", "B.effects_on_games_lost", "")
    add("CPU at Idle (%)", "", "%.3f", "B.idle", "")
    add("resident memory, game muted (MiB)", "", "%.1f", "B.muted_rss", "")
    add("resident memory 3 s after M (MiB)", "", "%.1f", "B.after_m_rss", "")
    add("  3 s after M / silent game", "", "%.2f", "B.after_m_rss", "B.silent_rss")
    add("resident memory, empty window (MiB)", "", "%.1f", "empty.rss", "")
    add("resident memory, timer floor (MiB)", "", "%.1f", "floor.rss", "")
    add("start-up, game silent (ms)", "", "%.1f", "B.startup", "")
    add("start-up, empty window (ms)", "", "%.1f", "empty.startup", "")
    add("wake-ups a second, game silent", "", "%.1f", "B.silent_wakes", "")
    add("wake-ups a second, timer floor", "", "%.1f", "floor.wakes", "")
    add("turn length, mean (ms)", "", "%.3f", "B.turn_mean", "")
    add("turn length, 99th percentile (ms)", "", "%.3f", "B.turn_p99", "")

    two = builds ~ /before/
    printf "Medians of %d interleaved rounds, CPU readings of %d s; each ratio is the median of its\n", rounds, seconds
    printf "per-round ratios. \"spread\" gives the lowest and highest round of this tree, and the verdict\n"
    printf "is taken on it: \"met\" when every round is within the goal, \"not met\" when none is,\n"
    printf "\"within noise\" when the rounds fall on both sides. Wake-ups are the main thread's\n"
    printf "voluntary context switches.\n\n"
    if (two) {
        printf "%-58s %7s %8s %10s %-12s %7s %s\n", "figure", "goal", "before", "this tree", "verdict", "change", "spread"
    } else {
        printf "%-58s %7s %10s %-12s %s\n", "figure", "goal", "this tree", "verdict", "spread"
    }
    for (i = 1; i <= rows; i++) {
        f = row_format[i]; g = row_goal[i]
        after = column(i, "after")
        spread(i, "after")
        if (two) {
            # A row of the floors alone is the same reading in both columns.
            shared = row_num[i] !~ /B/
            printf "%-58s %7s %8s %10s %-12s %7s %s\n", row_label[i], g, cell(f, column(i, "before")), \
                cell(f, after), verdict(g, low, high), shared ? "" : cell("%.2fx", change(i)), spread_cell(f)
        } else {
            printf "%-58s %7s %10s %-12s %s\n", row_label[i], g, cell(f, after), verdict(g, low, high), spread_cell(f)
        }
    }
}

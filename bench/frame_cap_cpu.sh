#!/bin/sh
# CPU per second of play in a window, with the frame cap (the default: at most the display's rate,
# 60 under a virtual display) and with --no-frame-cap: the built-in player fishes at the Lake at
# 1280x720 for SECONDS of wall time, the runs taking turns ROUNDS times, and the CPU seconds the
# game used (user + system, every thread, the software renderer's included) over the wall seconds
# are printed per run, with the ratio capped / uncapped of each round and the load average.
# Pin it to a few cores with taskset and set LP_NUM_THREADS to match, as the other frame benches.
# Target: capped at most 0.6x uncapped.
# Usage: bench/frame_cap_cpu.sh [BUILD_DIR] [SECONDS] [ROUNDS]
set -eu
build=${1:-build}
seconds=${2:-20}
rounds=${3:-3}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "frame_cap_cpu.sh: no program at $bin; build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "frame_cap_cpu.sh: needs /usr/bin/time" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A profile that has seen the tutorial, so the seconds are of fishing, not of its pages.
"$bin" --headless --no-dev --data-dir "$data" --seed 5 --autoplay --attempts 1 >/dev/null 2>&1
cpu() {
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -f "cpu %U %S wall %e" timeout -s INT "$seconds" \
        "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 --seed 5 --direct --autoplay --mode free \
        --location 0 --attempts 1000 $1 2>&1 >/dev/null |
        awk '/^cpu / { printf "%.2f", ($2 + $3) / $5 }'
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
i=1
while [ "$i" -le "$rounds" ]; do
    capped=$(cpu "")
    uncapped=$(cpu --no-frame-cap)
    awk -v i="$i" -v c="$capped" -v u="$uncapped" -v l="$(load)" 'BEGIN {
        printf "round %d: capped %.2f CPU s per s, uncapped %.2f, ratio %.2f%s  (load %s)\n", i, c, u, c / u,
            c / u <= 0.6 ? "" : " (target 0.6)", l }'
    i=$((i + 1))
done

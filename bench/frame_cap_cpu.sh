#!/bin/sh
# CPU per second of play in a window, with the frame cap (the default: at most the display's rate,
# 60 under a virtual display) and with --no-frame-cap: the built-in player fishes at the Lake at
# 1280x720, the runs taking turns ROUNDS times. Each case runs FRAMES frames and a tenth of that,
# and the difference of the two is what is reported, so the start-up (the driver, the art, the
# shaders), which costs the same in both, is left out: the CPU seconds the game used (user + system,
# every thread, the software renderer's included) per second of play, per frame, and the frames a
# second. Capped, a frame costs what it costs uncapped, so capped / uncapped comes to about
# 60 / (uncapped frames a second): the CPU a frame costs decides the ratio, not the waiting.
# Pin it to a few cores with taskset and set LP_NUM_THREADS to match, as the other frame benches.
# Target: capped at most 0.6x uncapped.
# Usage: bench/frame_cap_cpu.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
build=${1:-build}
frames=${2:-1200}
rounds=${3:-3}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "frame_cap_cpu.sh: no program at $bin; build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "frame_cap_cpu.sh: needs /usr/bin/time" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A profile that has seen the tutorial, so the frames are of fishing, not of its pages.
"$bin" --headless --no-dev --data-dir "$data" --seed 5 --autoplay --attempts 1 >/dev/null 2>&1
# "CPU seconds wall seconds" of N frames.
run() {
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -f "cpu %U %S wall %e" "$bin" --no-dev --data-dir "$data" \
        --width 1280 --height 720 --seed 5 --direct --autoplay --mode free --location 0 --attempts 1000 \
        --frames "$1" $2 2>&1 >/dev/null | awk '/^cpu / { print $2 + $3, $5 }'
}
# "CPU per second, CPU ms per frame, frames per second" of the frames past the short run's.
measure() {
    long=$(run "$frames" "$1")
    short=$(run $((frames / 10)) "$1")
    echo "$long $short" | awk -v n=$((frames - frames / 10)) '{ c = $1 - $3; w = $2 - $4; if (w <= 0) w = 0.001;
        printf "%.2f %.2f %.1f", c / w, 1000 * c / n, n / w }'
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
i=1
while [ "$i" -le "$rounds" ]; do
    capped=$(measure "")
    uncapped=$(measure --no-frame-cap)
    echo "$capped $uncapped" | awk -v i="$i" -v l="$(load)" '{
        printf "round %d: capped %.2f CPU s per s (%.1f ms a frame, %.0f frames a second), uncapped %.2f (%.1f ms a frame, %.0f a second), ratio %.2f%s  (load %s)\n",
            i, $1, $2, $3, $4, $5, $6, $1 / $4, $1 / $4 <= 0.6 ? "" : " (target 0.6)", l }'
    i=$((i + 1))
done

#!/bin/sh
# Frame times of the game scene beside the floor (clear, one textured quad, swap) in one virtual
# display under the software renderer, at 1280x720: the time to the first frame and the median,
# 90th percentile and worst of N frames while the built-in player fishes (started straight in the
# game scene, so no menu frames are among them), then the game's ratio to the floor; and the peak
# memory of the windowed game.
# Usage: bench/game_frames.sh [BUILD_DIR] [FRAMES]
set -eu
build=${1:-build}
frames=${2:-300}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "game_frames.sh: no program at $bin; build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
display() {
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}
run() {
    display "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 --no-vsync --seed 5 \
        --bench-frames "$frames" "$@" 2>/dev/null | grep -E '^(first frame|frames):'
}
# A profile that has seen the tutorial, so the frames measured are of fishing, not of its pages.
"$bin" --headless --no-dev --data-dir "$data" --seed 5 --autoplay --attempts 1 >/dev/null 2>&1
floor=$(run --scene floor)
game=$(run --direct --autoplay --mode free --location 0 --attempts 1000)
echo "floor: $(echo "$floor" | tr '\n' ' ')"
echo "game:  $(echo "$game" | tr '\n' ' ')"
num() { echo "$1" | sed -n "s/.*$2 \([0-9.]*\) ms.*/\1/p" | head -1; }
fm=$(num "$floor" median)
gm=$(num "$game" median)
awk -v fm="$fm" -v gm="$gm" 'BEGIN {
    printf "median frame: %.2f ms vs %.2f ms = %.2fx the floor (target within 4x)\n", gm, fm, gm / fm;
}'
if [ -x /usr/bin/time ]; then
    peak=$( { display /usr/bin/time -v "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 --no-vsync \
        --seed 5 --direct --autoplay --mode free --location 0 --attempts 1000 --bench-frames "$frames" >/dev/null; } 2>&1 |
        sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p')
    awk -v kb="$peak" 'BEGIN { printf "peak memory: %.1f MB (target 120 MB or less)\n", kb / 1024 }'
else
    echo "peak memory: /usr/bin/time is not installed"
fi

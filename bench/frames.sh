#!/bin/sh
# Frame times of the showcase beside the floor (clear, one textured quad, swap) in one virtual
# display under the software renderer: the time to the first frame and the median, 90th
# percentile and worst of N frames, then the showcase's ratios to the floor.
# The two scenes take turns ROUNDS times and the best figure of each is compared, so a busy
# machine slowing one run does not decide the ratio.
# Usage: bench/frames.sh [BUILD_DIR] [FRAMES] [ROUNDS] [SCENE]
# SHOW_FLAGS: more flags for the measured scene's runs only (not the floor's).
set -eu
build=${1:-build}
frames=${2:-300}
rounds=${3:-3}
scene=${4:-showcase}
# The showcase is a tool of its own; the game program has the floor and its own scenes.
bin="$build/tightlines"
[ "$scene" = showcase ] && bin="$build/tl-showcase"
[ -x "$bin" ] || { echo "frames.sh: no program at $bin; build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 \
        --scene "$1" --bench-frames "$frames" --no-vsync --no-frame-cap ${2:-} 2>/dev/null | grep -E '^(first frame|frames):' | tr '\n' ' '
}
first() { echo "$1" | sed -n 's/.*first frame: \([0-9.]*\) ms.*/\1/p'; }
median() { echo "$1" | sed -n 's/.* median \([0-9.]*\) ms.*/\1/p'; }
best() { sort -n | head -1; }
floorFirst="" floorMedian="" showFirst="" showMedian=""
i=1
while [ "$i" -le "$rounds" ]; do
    floor=$(run floor)
    show=$(run "$scene" "${SHOW_FLAGS:-}")
    echo "round $i  floor:    $floor"
    echo "round $i  $scene: $show"
    floorFirst="$floorFirst $(first "$floor")"
    floorMedian="$floorMedian $(median "$floor")"
    showFirst="$showFirst $(first "$show")"
    showMedian="$showMedian $(median "$show")"
    i=$((i + 1))
done
ff=$(echo $floorFirst | tr ' ' '\n' | best)
fm=$(echo $floorMedian | tr ' ' '\n' | best)
sf=$(echo $showFirst | tr ' ' '\n' | best)
sm=$(echo $showMedian | tr ' ' '\n' | best)
awk -v ff="$ff" -v sf="$sf" -v fm="$fm" -v sm="$sm" -v n="$rounds" -v s="$scene" 'BEGIN {
    printf "best of %d: %s median frame %.2f ms vs floor %.2f ms = %.2fx\n", n, s, sm, fm, sm / fm;
    printf "best of %d: %s first frame  %.1f ms vs floor %.1f ms = %.2fx\n", n, s, sf, ff, sf / ff;
}'

#!/bin/sh
# Frame times of the showcase beside the floor (clear, one textured quad, swap) in one virtual
# display under the software renderer: the time to the first frame and the median, 90th
# percentile and worst of N frames, then the showcase's ratios to the floor.
# Usage: bench/frames.sh [BUILD_DIR] [FRAMES]
set -eu
build=${1:-build}
frames=${2:-300}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "frames.sh: no program at $bin; build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 \
        --scene "$1" --bench-frames "$frames" --no-vsync 2>/dev/null | grep -E '^(first frame|frames):'
}
floor=$(run floor)
show=$(run showcase)
echo "floor:    $(echo "$floor" | tr '\n' ' ')"
echo "showcase: $(echo "$show" | tr '\n' ' ')"
num() { echo "$1" | sed -n "s/.*$2 \([0-9.]*\) ms.*/\1/p" | head -1; }
ff=$(echo "$floor" | sed -n 's/first frame: \([0-9.]*\) ms.*/\1/p')
sf=$(echo "$show" | sed -n 's/first frame: \([0-9.]*\) ms.*/\1/p')
fm=$(num "$floor" median)
sm=$(num "$show" median)
awk -v ff="$ff" -v sf="$sf" -v fm="$fm" -v sm="$sm" 'BEGIN {
    printf "median frame: %.2f ms vs %.2f ms = %.2fx the floor (target within 3x)\n", sm, fm, sm / fm;
    printf "first frame:  %.1f ms vs %.1f ms = %.2fx the floor (target within 2x)\n", sf, ff, sf / ff;
}'

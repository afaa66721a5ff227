#!/bin/sh
# Frame times of the menu beside the floor (clear, one textured quad, swap) in one virtual display
# under the software renderer, at 1280x720: the time to the first presented frame and the median of
# N frames, best of ROUNDS turns each, then the menu's ratios to the floor (targets: first frame
# within 2x the floor's, median within 3x).
# Usage: bench/menu_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
here=$(dirname "$0")
build=${1:-build}
frames=${2:-300}
rounds=${3:-3}
"$here/frames.sh" "$build" "$frames" "$rounds" Menu | awk '
    { print }
    /best of.*median frame/ { printf "  median within 3x the floor: %s\n", ($NF + 0 <= 3 ? "yes" : "no") }
    /best of.*first frame/  { printf "  first frame within 2x the floor: %s\n", ($NF + 0 <= 2 ? "yes" : "no") }
'

#!/bin/sh
# Frame times of the menu while its camera flies round the lake (the islands, the open water to
# the horizon and, now and then, a leaping fish in view), beside the floor (clear, one textured
# quad, swap), in one virtual display under the software renderer at 1280x720. The two scenes take
# turns ROUNDS times and the best median of each is compared (target: the menu's own, within 2x
# the floor). 900 frames at an uncapped rate cover several seconds of the flight.
# Usage: bench/flyover_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
here=$(dirname "$0")
build=${1:-build}
frames=${2:-900}
rounds=${3:-3}
"$here/frames.sh" "$build" "$frames" "$rounds" Menu | awk '
    { print }
    /best of.*median frame/ { printf "  median within 2x the floor: %s\n", ($NF + 0 <= 2 ? "yes" : "no") }
'

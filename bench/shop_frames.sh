#!/bin/sh
# Frame times of the gear shop's showroom beside the floor in one virtual display under the
# software renderer, at 1280x720: the built-in player (started by the boot scene) opens the shop from the menu at once and
# steps through the rods (with the development build's money), so nearly every measured frame
# shows a model turning on its plinth; then the showroom's ratios to the floor (target: median
# within 2x the floor's, the menu's own).
# Usage: bench/shop_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
here=$(dirname "$0")
build=${1:-build}
frames=${2:-600}
rounds=${3:-3}
SHOW_FLAGS="--dev --autoplay --mode free --frame-time 0.0166667" \
    "$here/frames.sh" "$build" "$frames" "$rounds" boot | sed "s/ boot/ showroom/" | awk '
    { print }
    /best of.*median frame/ { printf "  median within 2x the floor: %s\n", ($NF + 0 <= 2 ? "yes" : "no") }
'

#!/bin/sh
# What each drawing pass costs, at every location mid-fight and in the menu, at 1280x720 under the
# software renderer: the frames take turns with every pass on and with one pass off, and a pass's
# share is the frame with it on minus the frame without it (the lower quartile of each, which the
# load of other programs moves least). The rest is clear, swap and the game's own work. Prints the
# machine's load average, since a busy machine widens the spread.
# Usage: bench/pass_shares.sh [BUILD_DIR] [FRAMES_EACH] [WHAT...]   (WHAT: 0 1 2 3 menu; default all)
set -eu
build=${1:-build}
frames=${2:-200}
[ $# -gt 2 ] && shift 2 || set --
what=${*:-0 1 2 3 menu}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "pass_shares.sh: no program at $bin; build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A profile that has seen the tutorial, so the frames are of fishing, not of its pages.
"$bin" --headless --no-dev --data-dir "$data" --seed 5 --autoplay --attempts 1 >/dev/null 2>&1
for w in $what; do
    if [ "$w" = menu ]; then
        set -- --scene Menu
    else
        # The fish held on the line from the bite on, and the frames measured from well into the fight.
        set -- --direct --autoplay --mode free --location "$w" --attempts 1000 --hold-fight --frame-time 0.05 \
            --bench-after 25
    fi
    echo "== ${w}  (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 \
        --no-vsync --no-frame-cap --seed 5 --bench-frames "$frames" --bench-passes "$@" 2>/dev/null | grep -E '^pass'
done

#!/bin/sh
# Frame times of the menu while the reward wheel spins, beside the floor (clear, one textured quad,
# swap), in one virtual display under the software renderer at 1280x720: the built-in player opens
# the wheel and spins it again and again; the adverts are cut to a tenth of a second and the spins
# made 15 to 20 seconds long (in a copy of the data), so nearly every frame measured is of the
# turning wheel. The two runs take turns ROUNDS times and the best median of each is compared
# (target: the menu's own, within 2x the floor).
# Usage: bench/wheel_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
build=${1:-build}
frames=${2:-900}
rounds=${3:-3}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "wheel_frames.sh: no program at $bin; build first" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/data" "$tmp/data"
sed -i 's/"rewardedSeconds": *[0-9.]*/"rewardedSeconds": 0.1/' "$tmp/data/settings.json"
sed -i 's/"spinDurationMin": *[0-9]*/"spinDurationMin": 3/; s/"spinDurationMax": *[0-9]*/"spinDurationMax": 5/' \
    "$tmp/data/wheel.json"
run() {
    rm -rf "$tmp/store"
    TIGHTLINES_DATA_DIR="$tmp/data" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --no-dev --data-dir "$tmp/store" \
        --width 1280 --height 720 --no-vsync --no-frame-cap --seed 5 --bench-frames "$frames" "$@" 2>/dev/null |
        grep -E '^frames:' | sed -n 's/.* median \([0-9.]*\) ms.*/\1/p'
}
floor="" wheel=""
i=1
while [ "$i" -le "$rounds" ]; do
    f=$(run --scene floor)
    w=$(run --autoplay --spins 1000 --attempts 1)
    echo "round $i  floor median $f ms, menu with the wheel spinning median $w ms"
    floor="$floor $f" wheel="$wheel $w"
    i=$((i + 1))
done
fm=$(echo $floor | tr ' ' '\n' | sort -n | head -1)
wm=$(echo $wheel | tr ' ' '\n' | sort -n | head -1)
awk -v fm="$fm" -v wm="$wm" -v n="$rounds" 'BEGIN {
    printf "best of %d: wheel spinning median frame %.2f ms vs floor %.2f ms = %.2fx (target within 2x)\n", n, wm, fm, wm / fm;
}'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

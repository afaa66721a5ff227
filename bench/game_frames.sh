#!/bin/sh
# Frame times of the game scene at every location (0 Lake, 1 Winter, 2 Forest, 3 Sea) and of the
# menu beside the floor (clear, one textured quad, swap), in virtual displays under the software
# renderer at 1280x720: the time to the first frame that shows something (the built-in player's boot
# scene puts one blank frame up before the game scene) and the median of N frames while the built-in
# player fishes (started straight in the game scene, so no menu frames are among them), each as a
# ratio to the floor. The cases take turns ROUNDS times, each run right after a run of the floor,
# and the best figure of each is compared, so a busy machine slowing one run does not decide a
# ratio; the median of the ratios to the floor run just before is printed too, and the load average.
# Then the peak memory of the windowed game at each location and in the menu.
# Targets: median within 2x the floor, first frame within 1.2x, peak memory 110 MB or less.
# Usage: bench/game_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
build=${1:-build}
frames=${2:-300}
rounds=${3:-3}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "game_frames.sh: no program at $bin; build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cases="0 1 2 3 menu"
args() {
    case "$1" in
        floor) echo "--scene floor" ;;
        menu) echo "--scene Menu" ;;
        *) echo "--direct --autoplay --mode free --location $1 --attempts 1000" ;;
    esac
}
display() {
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}
run() {
    # shellcheck disable=SC2046
    display "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 --no-vsync --no-frame-cap --seed 5 \
        --bench-frames "$frames" $(args "$1") 2>/dev/null | grep -E '^(first frame|frames):' | tr '\n' ' '
}
first() { echo "$1" | sed -n 's/.*first frame: \([0-9.]*\) ms.*/\1/p'; }
median() { echo "$1" | sed -n 's/.* median \([0-9.]*\) ms.*/\1/p'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# A profile that has seen the tutorial, so the frames measured are of fishing, not of its pages.
"$bin" --headless --no-dev --data-dir "$data" --seed 5 --autoplay --attempts 1 >/dev/null 2>&1
results=$(mktemp)
trap 'rm -rf "$data" "$results"' EXIT
echo "load average before: $(load)"
i=1
while [ "$i" -le "$rounds" ]; do
    for c in $cases; do
        floor=$(run floor)
        out=$(run "$c")
        echo "round $i  floor: $floor"
        echo "round $i  $c: $out"
        echo "floor $(first "$floor") $(median "$floor")" >>"$results"
        echo "$c $(first "$out") $(median "$out") $(first "$floor") $(median "$floor")" >>"$results"
    done
    i=$((i + 1))
done
echo "load average after:  $(load)"
best() { awk -v c="$1" -v f="$2" '$1 == c && $f != "" { if (b == "" || $f + 0 < b) b = $f + 0 } END { print b }' "$results"; }
# The median over the rounds of a case's figure over the floor's in the run just before it.
paired() {
    awk -v c="$1" -v f="$2" '$1 == c && $f != "" && $(f + 2) > 0 { r[n++] = $f / $(f + 2) }
        END { for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (r[j] < r[i]) { t = r[i]; r[i] = r[j]; r[j] = t }
              print n ? r[int(n / 2)] : 0 }' "$results"
}
ff=$(best floor 2)
fm=$(best floor 3)
printf 'best of %d: floor median %.2f ms, first frame %.1f ms\n' "$rounds" "$fm" "$ff"
for c in 0 1 2 3 menu; do
    awk -v c="$c" -v n="$rounds" -v ff="$ff" -v fm="$fm" -v sf="$(best "$c" 2)" -v sm="$(best "$c" 3)" \
        -v pf="$(paired "$c" 2)" -v pm="$(paired "$c" 3)" 'BEGIN {
        name = c == "menu" ? "menu      " : "location " c;
        printf "best of %d: %s median %.2f ms = %.2fx the floor%s; first frame %.1f ms = %.2fx%s\n", n, name, sm,
            sm / fm, sm / fm <= 2 ? "" : " (target 2x)", sf, sf / ff, sf / ff <= 1.2 ? "" : " (target 1.2x)";
        printf "  paired with the floor run before it, median of %d: median frame %.2fx, first frame %.2fx\n", n, pm, pf;
    }'
done
if [ -x /usr/bin/time ]; then
    for c in 0 1 2 3 menu; do
        # shellcheck disable=SC2046
        peak=$( { display /usr/bin/time -v "$bin" --no-dev --data-dir "$data" --width 1280 --height 720 --no-vsync --no-frame-cap \
            --seed 5 --bench-frames "$frames" $(args "$c") >/dev/null; } 2>&1 |
            sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p')
        awk -v c="$c" -v kb="$peak" 'BEGIN {
            printf "peak memory %s: %.1f MB%s\n", c == "menu" ? "menu      " : "location " c, kb / 1024,
                kb / 1024 <= 110 ? "" : " (target 110 MB)";
        }'
    done
else
    echo "peak memory: /usr/bin/time is not installed"
fi

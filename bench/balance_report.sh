#!/bin/sh
# The whole balance report (every cell, 3 games each, not the default 40): its wall time on this machine, the
# cost of one tournament (wall time × cores used / games), and whether two runs with the same
# seeds print the same report byte for byte.
# Usage: bench/balance_report.sh [BUILD_DIR]
set -eu
build=${1:-build}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "balance_report.sh: no program at $bin; build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
start=$(date +%s.%N)
"$bin" --balance --games 3 --report json >"$tmp/a.json"
end=$(date +%s.%N)
"$bin" --balance --games 3 --report json >"$tmp/b.json"
games=$(grep -c '"places"' "$tmp/a.json")
cores=$(nproc)  # the cores this process may use, as the report counts them
awk -v s="$start" -v e="$end" -v cells="$games" -v cores="$cores" 'BEGIN {
    wall = e - s; n = cells * 3;
    printf "balance report: %d cells x 3 games = %d tournaments in %.1f s on %d cores\n", cells, n, wall, cores;
    printf "per tournament: %.0f ms of a core (wall x cores / tournaments)\n", wall * cores / n * 1000;
}'
if cmp -s "$tmp/a.json" "$tmp/b.json"; then echo "same seeds, same report: yes"; else echo "same seeds, same report: NO"; fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

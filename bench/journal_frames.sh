#!/bin/sh
# Frame times of the fish journal's opening (all twenty species landed) and of the trophy room
# (five trophies), each beside the menu's own frame in the same run and window, in a virtual
# display under the software renderer at 1280x720 (target: each within 2x the menu's). The
# program takes turns between the screen measured and the menu alone, so a busy machine slows
# both sides alike.
# Usage: bench/journal_frames.sh [BUILD_DIR] [FRAMES]
set -eu
build=${1:-build}
frames=${2:-300}
bin="$build/bench/bench_journal_frames"
[ -x "$bin" ] || { echo "journal_frames.sh: no program at $bin; build the bench target first" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" "$frames" 2>/dev/null

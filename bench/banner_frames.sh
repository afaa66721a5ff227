#!/bin/sh
# What the frame that takes a downloaded banner picture costs: the menu's frame times (median,
# 90th percentile, worst of N frames) in a virtual display under the software renderer, with no
# promotion server and with a local one (127.0.0.1) serving a 2048 x 2048 PNG as the banner.
# The picture is decoded, turned and reduced on the download worker; the worst frame with the
# banner beside the worst without it is what its arrival costs the main thread.
# Usage: bench/banner_frames.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -eu
build=${1:-build}
frames=${2:-300}
rounds=${3:-3}
bin="$build/tightlines"
[ -x "$bin" ] || { echo "banner_frames.sh: no program at $bin; build first" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/www" "$work/data-none" "$work/data-banner"
python3 - "$work/www/banner.png" <<'PY'
import struct, sys, zlib
w = h = 2048
rows = b"".join(b"\0" + bytes((x * 7 + y * 3) & 255 for x in range(w * 4)) for y in range(h))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
python3 -m http.server --bind 127.0.0.1 0 --directory "$work/www" >"$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 50); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "banner_frames.sh: the local server did not start" >&2; exit 1; }
echo "http://127.0.0.1:$port/banner.png;com.other.game" >"$work/www/list.txt"
cp -r "$here/data/." "$work/data-none/"
cp -r "$here/data/." "$work/data-banner/"
python3 - "$work/data-banner/settings.json" "http://127.0.0.1:$port/list.txt" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
s["crossPromo"]["bannerServerURL"] = sys.argv[2]
s["crossPromo"]["delay"] = 0.5
json.dump(s, open(sys.argv[1], "w"), indent=2)
PY
run() {
    profile=$(mktemp -d -p "$work")
    TIGHTLINES_DATA_DIR="$work/data-$1" xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --no-dev --data-dir "$profile" \
        --width 1280 --height 720 --bench-frames "$frames" --no-vsync --no-frame-cap 2>/dev/null | grep -E '^frames:' | tr '\n' ' '
}
i=1
while [ "$i" -le "$rounds" ]; do
    echo "round $i  no banner:   $(run none)"
    echo "round $i  2048² banner: $(run banner)"
    i=$((i + 1))
done

#!/usr/bin/env bash
# Times whole processes of a picture of the 64 KiB of Bitmaps1 on the worst-case file, side by side:
#   x19list --picture=bitmap,width=256 -o OUT.png FILE Bitmaps1
#   vs  convert -size 256x2048 -depth 1 gray:BYTES OUT.png   (ImageMagick, the same 64 KiB as 1-bpp grey)
# BYTES is the area's 65,536 bytes as x19list --export=bin writes them.
#
#   bench/picture-compare.sh [BUILD_DIR] [RUNS]      (defaults: build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
x19list=$build/cli/x19list
[[ -x $x19list ]] || { echo "picture-compare.sh: $x19list is missing; build x19list first" >&2; exit 1; }
command -v convert >/dev/null || { echo "picture-compare.sh: convert not found (package imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x19=$work/worst-case.x19
python3 bench/make_worst_case.py "$x19" "$work/worst-case.hex"
"$x19list" --export=bin -o "$work/bitmaps1.gray" "$x19" Bitmaps1

# Mean time of one run in milliseconds over $runs runs after one warm-up run, and the largest peak
# resident memory of a run in KiB: "CPU WALL PEAK", CPU being the user and system time of the process.
measure() {
    python3 - "$runs" "$@" <<'PY'
import os, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
def run():
    pid = os.fork()
    if pid == 0:
        os.execvp(command[0], command)
    _, _, usage = os.wait4(pid, 0)
    return usage
run()
cpu = peak = 0
start = time.perf_counter()
for _ in range(runs):
    usage = run()
    cpu += usage.ru_utime + usage.ru_stime
    peak = max(peak, usage.ru_maxrss)
wall = time.perf_counter() - start
print("%.2f %.2f %d" % (cpu * 1000 / runs, wall * 1000 / runs, peak))
PY
}

read -r a a_wall a_peak < <(measure "$x19list" --picture=bitmap,width=256 -o "$work/ours.png" "$x19" Bitmaps1)
read -r b b_wall b_peak < <(measure convert -size 256x2048 -depth 1 "gray:$work/bitmaps1.gray" "$work/theirs.png")
printf 'input: %s bytes; runs: %s; PNGs: x19list %s bytes, convert %s bytes\n' "$(stat -c %s "$x19")" "$runs" \
    "$(stat -c %s "$work/ours.png")" "$(stat -c %s "$work/theirs.png")"
printf 'CPU: x19list %s ms  convert %s ms  ratio %s (target <= 0.5);  wall: %s vs %s ms (ratio %s);  peak: %s vs %s KiB\n' \
    "$a" "$b" "$(echo "scale=3; $a / $b" | bc)" "$a_wall" "$b_wall" "$(echo "scale=3; $a_wall / $b_wall" | bc)" \
    "$a_peak" "$b_peak"

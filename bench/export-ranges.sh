#!/usr/bin/env bash
# Times x19list over many small ranges of a file whose records write the whole window from 0x20000
# (the benchmarks' worst-case file), each mode that takes ranges: the exports in every format and
# the checksums. The ranges are one byte each with a byte between
# them, so that none merges with the next. Prints one line a run: CPU seconds, peak memory and
# the bytes written; the goal is 0.2 s for 100,000 ranges in every mode.
#
#   bench/export-ranges.sh [BUILD_DIR] [RANGES]      (defaults: build, 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-100000}
x19list=$PWD/$build/cli/x19list
[[ -x $x19list ]] || { echo "export-ranges.sh: $x19list is missing; build x19list first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "export-ranges.sh: /usr/bin/time is missing (package time)" >&2; exit 1; }
input=$PWD/$build/bench/worst-case.x19
[[ -f $input ]] || { echo "export-ranges.sh: $input is missing; build the target worst_case_file" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c "import sys; print('\n'.join('%X+1' % (0x20000 + 2 * i) for i in range(int(sys.argv[1]))))" \
    "$count" >"$work/ranges"
mapfile -t ranges <"$work/ranges"

run() {
    local label=$1
    shift
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$x19list" "$@" "$input" "${ranges[@]}" >"$work/out" 2>"$work/err" ||
        { echo "export-ranges.sh: $label failed: $(head -c 300 "$work/err")" >&2; exit 1; }
    local user system peak
    read -r user system peak < <(tail -n 1 "$work/time")
    printf '%-22s %6.2f s CPU %8s KiB %11s bytes out\n' "$label" "$(echo "$user + $system" | bc)" "$peak" \
        "$(stat -c %s "$work/out")"
}
echo "$count one-byte ranges of the worst-case file:"
run "--export=ihex" --export=ihex
run "--export=srec" --export=srec
run "--export=ihex --fill" --export=ihex --fill=FF
run "--export=carray" --export=carray
run "--export=bin" --export=bin
run "--crc" --crc

#!/usr/bin/env bash
# Times whole processes of the inspection options on the worst-case file, side by side:
#   x19list --info FILE                      vs  srec_info FILE.hex -intel
#   x19list --chars FILE 0-7FFFF             vs  srec_cat FILE.hex -intel -o - -hex_dump
#   x19list --crc FILE (all areas)           vs  one srec_cat run that crops each area from
#                                                FILE.hex, fills it with FF and -crc32-l-e's it
#   x19list --export=ihex FILE 0-7FFFF       vs  srec_cat FILE.hex -intel -o - -intel
# (FILE.hex holds the same records with the standard checksums.)
#
#   bench/inspect-compare.sh [BUILD_DIR] [RUNS]      (defaults: build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
x19list=$build/cli/x19list
[[ -x $x19list ]] || { echo "inspect-compare.sh: $x19list is missing; build x19list first" >&2; exit 1; }
for program in srec_info srec_cat; do
    command -v "$program" >/dev/null || { echo "inspect-compare.sh: $program not found (package srecord)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x19=$work/worst-case.x19
hex=$work/worst-case.hex
python3 bench/make_worst_case.py "$x19" "$hex"

# The CRC-32 of every area in one srec_cat run: each area cropped from the input, its gaps
# filled with FF, its CRC placed past the window (srec_cat adds the inputs together).
srec_args=()
i=0
while read -r first last; do
    end=$(printf '0x%X' $((0x$last + 1)))
    srec_args+=("(" "$hex" -intel -crop "0x$first" "$end" -fill 0xFF "0x$first" "$end" -crc32-l-e
        "$(printf '0x%X' $((0x100000 + 4 * i)))" -crop "$(printf '0x%X' $((0x100000 + 4 * i)))"
        "$(printf '0x%X' $((0x100004 + 4 * i)))" ")")
    i=$((i + 1))
done < <("$x19list" --crc "$x19" | sed -n 's/^[^#][^ ]* *\([0-9A-F]\{6\}\)-\([0-9A-F]\{6\}\) .*/\1 \2/p')

# Mean time of one run in milliseconds over $runs runs after one warm-up run: "CPU WALL", where CPU is
# the user and system time of the process (the fair figure while others load the shared machine).
mean_ms() {
    python3 - "$runs" "$@" <<'PY'
import resource, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
run = lambda: subprocess.run(command, stdout=subprocess.DEVNULL, check=False)
run()
before = resource.getrusage(resource.RUSAGE_CHILDREN)
start = time.perf_counter()
for _ in range(runs):
    run()
wall = time.perf_counter() - start
after = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
print("%.2f %.2f" % (cpu * 1000 / runs, wall * 1000 / runs))
PY
}

# One line per comparison: x19list's command, --, the yardstick's command.
compare() {
    local label=$1 target=$2
    shift 2
    local split
    for ((split = 1; split <= $#; split++)); do [[ ${!split} == -- ]] && break; done
    local ours=("${@:1:split-1}") theirs=("${@:split+1}")
    local a b
    read -r a a_wall < <(mean_ms "${ours[@]}")
    read -r b b_wall < <(mean_ms "${theirs[@]}")
    printf '%-18s CPU: x19list %7s ms  %-9s %7s ms  ratio %s (target <= %s);  wall: %s vs %s ms\n' "$label" \
        "$a" "${theirs[0]}" "$b" "$(echo "scale=3; $a / $b" | bc)" "$target" "$a_wall" "$b_wall"
}

printf 'input: %s bytes, %s lines; runs: %s\n' "$(stat -c %s "$x19")" "$(wc -l <"$x19")" "$runs"
compare "--info" 0.5 "$x19list" --info "$x19" -- srec_info "$hex" -intel
compare "0-7FFFF --chars" 0.33 "$x19list" --chars "$x19" 0-7FFFF -- srec_cat "$hex" -intel -o - -hex_dump
compare "--crc (all areas)" 0.5 "$x19list" --crc "$x19" -- srec_cat "${srec_args[@]}" -o - -binary
compare "--export=ihex" 0.5 "$x19list" --export=ihex "$x19" 0-7FFFF -- srec_cat "$hex" -intel -o - -intel

#!/usr/bin/env bash
# Times whole processes of the inspection options on the worst-case file, side by side:
#   x19list --info FILE                      vs  srec_info FILE.hex -intel
#   x19list --chars FILE 0-7FFFF             vs  srec_cat FILE.hex -intel -o - -hex_dump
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

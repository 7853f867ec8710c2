#!/usr/bin/env bash
# Times the comparison of two worst-case files as whole processes, side by side:
#   x19list --diff A B all                   (A and B differ in 1 % of their bytes)
#   diff <(srec_cat A.hex -intel -o - -hex_dump) <(srec_cat B.hex -intel -o - -hex_dump)
# and the comparison of two equal files against listing one of them:
#   x19list --diff A A all                   against   x19list A all
#
#   bench/diff_compare.sh [BUILD_DIR] [RUNS]      (defaults: build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
x19list=$build/cli/x19list
[[ -x $x19list ]] || { echo "diff_compare.sh: $x19list is missing; build x19list first" >&2; exit 1; }
command -v srec_cat >/dev/null || { echo "diff_compare.sh: srec_cat is missing (package srecord)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_worst_case.py "$work/a.x19" "$work/a.hex"
python3 bench/make_worst_case.py "$work/b.x19" "$work/b.hex" --changed=1

# Mean wall time of one run, in milliseconds, over $runs runs after one warm-up run.
mean_ms() {
    "$@" >/dev/null || true
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$@" >/dev/null || true
    done
    end=$(date +%s%N)
    echo "scale=2; ($end - $start) / $runs / 1000000" | bc
}

hex_dump_diff() {
    diff <(srec_cat "$work/a.hex" -intel -o - -hex_dump) <(srec_cat "$work/b.hex" -intel -o - -hex_dump)
}

x19_diff=$(mean_ms "$x19list" --diff "$work/a.x19" "$work/b.x19" all)
hex_diff=$(mean_ms hex_dump_diff)
x19_equal=$(mean_ms "$x19list" --diff "$work/a.x19" "$work/a.x19" all)
x19_list=$(mean_ms "$x19list" "$work/a.x19" all)

printf 'B differs from A in 1 %% of the window'"'"'s 393,216 bytes; x19list --diff: %s lines, diff of the hex dumps: %s lines\n' \
    "$("$x19list" --diff "$work/a.x19" "$work/b.x19" all | wc -l)" "$(hex_dump_diff | wc -l)"
printf '%-44s %10s\n' what "ms per run"
printf '%-44s %10s\n' "x19list --diff A B all" "$x19_diff" "diff <(srec_cat A -hex_dump) <(srec_cat B ...)" \
    "$hex_diff" "x19list --diff A A all" "$x19_equal" "x19list A all" "$x19_list"
printf 'x19list --diff / diff of the hex dumps: %s (target <= 0.33)\n' "$(echo "scale=2; $x19_diff / $hex_diff" | bc)"
printf 'equal files / listing one:              %s (target <= 2)\n' "$(echo "scale=2; $x19_equal / $x19_list" | bc)"

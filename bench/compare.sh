#!/usr/bin/env bash
# Times whole processes on the worst-case file, side by side:
#   x19list --dump FILE UserTexte            (the listing of 73,730 lines)
#   srec_cat FILE.hex -intel -o - -hex_dump  (the same records, standard checksums)
#   minimal_dump FILE                        (hand-written parse-and-dump of the x19list work)
# and the peak resident set size of each.
#
#   bench/compare.sh [BUILD_DIR] [RUNS]      (defaults: build, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
x19list=$build/cli/x19list
minimal=$build/bench/minimal_dump
for program in "$x19list" "$minimal"; do
    [[ -x $program ]] || { echo "compare.sh: $program is missing; build x19list and minimal_dump first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x19=$work/worst-case.x19
hex=$work/worst-case.hex
python3 bench/make_worst_case.py "$x19" "$hex"

# Same listing from both listers, or the comparison means nothing.
"$x19list" --dump "$x19" UserTexte >"$work/x19list.out"
"$minimal" "$x19" >"$work/minimal.out"
cmp -s "$work/x19list.out" "$work/minimal.out" || { echo "compare.sh: minimal_dump lists differently" >&2; exit 1; }

peak_rss_kib() {
    if /usr/bin/time -f %M true >/dev/null 2>&1; then
        /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null
        tail -n 1 "$work/rss"
    else
        python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=False)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
    fi
}

# Mean wall time of one run, in milliseconds, over $runs runs after one warm-up run.
mean_ms() {
    "$@" >/dev/null
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$@" >/dev/null
    done
    end=$(date +%s%N)
    echo "scale=2; ($end - $start) / $runs / 1000000" | bc
}

declare -A ms rss
names=(x19list srec_cat minimal_dump)
commands_x19list=("$x19list" --dump "$x19" UserTexte)
commands_srec_cat=(srec_cat "$hex" -intel -o - -hex_dump)
commands_minimal_dump=("$minimal" "$x19")
for name in "${names[@]}"; do
    declare -n command="commands_$name"
    if ! command -v "${command[0]}" >/dev/null; then
        echo "compare.sh: ${command[0]} not found, skipped" >&2
        continue
    fi
    ms[$name]=$(mean_ms "${command[@]}")
    rss[$name]=$(peak_rss_kib "${command[@]}")
done

printf 'input: %s bytes, %s lines; x19list output: %s lines\n' "$(stat -c %s "$x19")" "$(wc -l <"$x19")" \
    "$(wc -l <"$work/x19list.out")"
printf '%-14s %12s %14s\n' program "ms per run" "peak RSS KiB"
for name in "${names[@]}"; do
    [[ -n ${ms[$name]:-} ]] && printf '%-14s %12s %14s\n' "$name" "${ms[$name]}" "${rss[$name]}"
done
if [[ -n ${ms[srec_cat]:-} ]]; then
    printf 'srec_cat / x19list time:      %s (target >= 3)\n' "$(echo "scale=2; ${ms[srec_cat]} / ${ms[x19list]}" | bc)"
    printf 'x19list / srec_cat peak RSS:  %s (target <= 1)\n' "$(echo "scale=2; ${rss[x19list]} / ${rss[srec_cat]}" | bc)"
fi
printf 'x19list / minimal_dump time:  %s (target <= 1.5)\n' "$(echo "scale=2; ${ms[x19list]} / ${ms[minimal_dump]}" | bc)"

#!/usr/bin/env bash
# Runs the fuzz targets of a build with DISASSEMBLER_FUZZ (the sanitizer build)
# one after the other, each on a working copy of its seeds (so the repository's
# corpus stays as it is), as fuzz/targets.txt says: its share of SECONDS, its
# longest input, the dictionary of the compiler output file (or its own) where it helps.
#
#   fuzz/run-fuzzers.sh BUILD_DIR WORK_DIR SECONDS [TARGET...]
#
# TARGET is a name of fuzz/targets.txt (all, in its order, when none is named). A
# finding is left in WORK_DIR/TARGET/ as crash-*, leak-*, timeout-* or oom-* and
# makes the script fail. FUZZ_JOBS (default 1) targets run at the same time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
work="$2"
seconds="$3"
shift 3

declare -A share max_len dict seeds
order=()
while read -r name target_share target_max_len target_dict target_seeds; do
    order+=("$name")
    share[$name]=$target_share
    max_len[$name]=$target_max_len
    dict[$name]=$target_dict
    seeds[$name]=$target_seeds
done < <(grep -E '^[a-z]' "$root/fuzz/targets.txt")

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${order[@]}")

seed_files() {
    local folder
    for folder in ${seeds[$1]//,/ }; do
        if [ "$folder" = files ]; then
            echo "$root"/tests/image/fixtures/*.x19 "$root"/examples/*.x19
        else
            echo "$root/fuzz/corpus/$folder"/*
        fi
    done
    echo "$root/tests/fuzz-regressions/$1"/*
}

target_seconds() {
    case "${share[$1]}" in
    1) echo "$seconds" ;;
    1/*) echo $(((seconds + ${share[$1]#1/} - 1) / ${share[$1]#1/})) ;;
    *) echo "fuzz/targets.txt: share ${share[$1]} of $1 is neither 1 nor 1/N" >&2 && exit 2 ;;
    esac
}

run_target() {
    local target=$1 dir="$work/$1" seed time
    mkdir -p "$dir/corpus"
    for seed in $(seed_files "$target"); do
        [ -f "$seed" ] && cp -n "$seed" "$dir/corpus/"
    done
    local options=(-max_len="${max_len[$target]}")
    case "${dict[$target]}" in
    yes) options+=(-dict="$root/fuzz/x19.dict") ;;
    *.dict) options+=(-dict="$root/fuzz/${dict[$target]}") ;;
    esac
    time=$(target_seconds "$target")
    local status=0
    (cd "$dir" && "$build/fuzz/fuzz_$target" -max_total_time="$time" "${options[@]}" \
        -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 corpus >"$dir/log" 2>&1) || status=1
    # The lines of one target together, whichever ends first.
    {
        echo "== fuzz_$target: $time s"
        if [ $status != 0 ]; then
            echo "fuzz_$target found something:"
            grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$dir/log" | head -20 || true
        fi
        grep -E '^#[0-9]+.*(DONE|cov:)' "$dir/log" | tail -1 || true
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$dir/log" || true
    } >"$dir/summary"
    cat "$dir/summary"
    return $status
}

for target in "${targets[@]}"; do
    if [ -z "${share[$target]+set}" ]; then
        echo "no fuzz target $target in fuzz/targets.txt" >&2
        exit 2
    fi
done
status=0
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "${FUZZ_JOBS:-1}" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status

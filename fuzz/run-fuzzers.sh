#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build one after the other, each on a working
# copy of its corpus and seeds (so the repository's corpus stays as it is), with
# the dictionary of the compiler output file for the targets that read it.
#
#   fuzz/run-fuzzers.sh BUILD_DIR WORK_DIR SECONDS [TARGET...]
#
# TARGET is records, section, build, listing, image, compare, profile, dateiname,
# range, json, checksum or export (all when none is named). A finding is left in WORK_DIR/TARGET/ as
# crash-*, leak-*, timeout-* or oom-* and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
work="$2"
seconds="$3"
shift 3
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(records section build listing image compare profile dateiname range json checksum export)

seeds() {
    echo "$root"/fuzz/corpus/"$1"/* "$root"/tests/fuzz-regressions/"$1"/*
    case "$1" in
    image | build | section | json | export) echo "$root"/tests/image/fixtures/*.x19 "$root"/examples/*.x19 ;;
    esac
}

options() {
    case "$1" in
    records) echo -max_len=600 -dict="$root/fuzz/x19.dict" ;;
    section | build | image | compare | json | export) echo -max_len=16384 -dict="$root/fuzz/x19.dict" ;;
    listing) echo -max_len=4096 ;;
    profile) echo -max_len=4096 ;;
    *) echo -max_len=1024 ;;
    esac
}

status=0
for target in "${targets[@]}"; do
    dir="$work/$target"
    mkdir -p "$dir/corpus"
    for seed in $(seeds "$target"); do
        [ -f "$seed" ] && cp -n "$seed" "$dir/corpus/"
    done
    echo "== fuzz_$target: $seconds s"
    # shellcheck disable=SC2046
    if ! (cd "$dir" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" $(options "$target") \
        -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 corpus >"$dir/log" 2>&1); then
        status=1
        echo "fuzz_$target found something:"
        grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$dir/log" | head -20 || true
    fi
    grep -E '^#[0-9]+.*(DONE|cov:)' "$dir/log" | tail -1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$dir/log" || true
done
exit $status

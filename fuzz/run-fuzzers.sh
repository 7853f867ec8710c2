#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build one after the other, each on a working
# copy of its seed corpus (so the repository's corpus stays as it is).
#
#   fuzz/run-fuzzers.sh BUILD_DIR WORK_DIR SECONDS [TARGET...]
#
# TARGET is image, profile, dateiname, range or json (all of them when none is named). A
# finding is left in WORK_DIR/TARGET/ as crash-*, leak-*, timeout-* or oom-*
# and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
work="$2"
seconds="$3"
shift 3
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(image profile dateiname range json)

seeds() {
    case "$1" in
    image | json) echo "$root"/tests/image/fixtures/*.x19 "$root"/examples/*.x19 "$root"/fuzz/seeds/image/* \
        "$root"/tests/fuzz-regressions/"$1"/* ;;
    *) echo "$root"/fuzz/seeds/"$1"/* "$root"/tests/fuzz-regressions/"$1"/* ;;
    esac
}

max_len() {
    case "$1" in
    image | json) echo 16384 ;;
    profile) echo 4096 ;;
    *) echo 1024 ;;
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
    if ! (cd "$dir" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
        -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 corpus >"$dir/log" 2>&1); then
        status=1
        echo "fuzz_$target found something:"
        grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$dir/log" | head -20 || true
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|DONE' "$dir/log" | tail -3 || true
done
exit $status

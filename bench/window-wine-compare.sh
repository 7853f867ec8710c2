#!/usr/bin/env bash
# The Windows window under wine against the Linux window on this machine: each
# lists the worst-case file's largest area (the user texts with the dump) ROUNDS
# times offscreen (bench/window_list_bench.cpp), and the median Start time and
# the process's peak memory (Linux: peak resident set; Windows: peak working
# set, which wine takes from the same kernel count) are printed side by side.
#
#   bench/window-wine-compare.sh [ROUNDS]
#
# Builds window_list_bench in build (the bench preset) and in build-windows
# (the windows preset with the benchmarks on, the Qt of tools/build-qt-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-5}"
export WINEDEBUG=-all QT_QPA_PLATFORM=offscreen WINEQT_QPA_PLATFORM=offscreen
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine-prefix}"

cmake --preset bench >/dev/null
cmake --build --preset bench --target window_list_bench >/dev/null
DISASSEMBLER_QT_WINDOWS="$(tools/build-qt-windows)"
export DISASSEMBLER_QT_WINDOWS
cmake --preset windows -DDISASSEMBLER_BENCH=ON >/dev/null
cmake --build --preset windows --target window_list_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 bench/make_worst_case.py "$work/worst-case.x19" "$work/worst-case.hex"
build/bench/window_list_bench "$work/worst-case.x19" "$rounds" >"$work/linux.txt"
wine build-windows/bench/window_list_bench.exe "$(winepath -w "$work/worst-case.x19")" "$rounds" |
    tr -d '\r' >"$work/windows.txt"

value() { awk -v key="$1" -v field="$2" '$1 == key { print $field }' "$3"; }
printf '%-28s %12s %12s %8s\n' "" "Linux" "wine" "ratio"
for row in "start_ms 2 Start, median (ms)" "start_ms 3 Start, fastest (ms)" "peak_kib 2 peak memory (KiB)" \
    "lines 2 listing lines"; do
    read -r key field label <<<"$row"
    linux="$(value "$key" "$field" "$work/linux.txt")"
    windows="$(value "$key" "$field" "$work/windows.txt")"
    printf '%-28s %12s %12s %8s\n' "$label" "$linux" "$windows" \
        "$(awk -v a="$windows" -v b="$linux" 'BEGIN { printf "%.2f", a / b }')"
done

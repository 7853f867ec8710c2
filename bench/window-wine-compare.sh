#!/usr/bin/env bash
# The Windows window under wine against the Linux window on this machine: each
# lists the worst-case file's largest area (the user texts with the dump) ROUNDS
# times offscreen (bench/window_list_bench.cpp), and the median Start time and
# the process's peak memory (Linux: peak resident set; Windows: peak working
# set, which wine takes from the same kernel count) are printed side by side.
#
# With --real, both run on their own platforms instead (Linux: xcb; wine: the
# windows platform) on a virtual X server (Xvfb), as the windows are shown.
#
#   bench/window-wine-compare.sh [--real] [ROUNDS]
#
# Builds window_list_bench in build (the bench preset) and in build-windows
# (the windows preset with the benchmarks on, the Qt of tools/build-qt-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
real=0
if [ "${1:-}" = --real ]; then
    real=1
    shift
fi
rounds="${1:-5}"
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine-prefix}"
if [ "$real" = 0 ]; then
    export QT_QPA_PLATFORM=offscreen WINEQT_QPA_PLATFORM=offscreen
fi

cmake --preset bench >/dev/null
cmake --build --preset bench --target window_list_bench >/dev/null
DISASSEMBLER_QT_WINDOWS="$(tools/build-qt-windows)"
export DISASSEMBLER_QT_WINDOWS
cmake --preset windows -DDISASSEMBLER_BENCH=ON >/dev/null
cmake --build --preset windows --target window_list_bench >/dev/null

work="$(mktemp -d)"
xvfb=
trap '[ -z "$xvfb" ] || { wineserver -k 2>/dev/null; kill "$xvfb"; }; rm -rf "$work"' EXIT
if [ "$real" = 1 ]; then
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$work/display")"
    # A wine server of the prefix that runs without this display would keep the window off it.
    wineserver -k 2>/dev/null || true
    wineserver -w
fi
python3 bench/make_worst_case.py "$work/worst-case.x19" "$work/worst-case.hex"
build/bench/window_list_bench "$work/worst-case.x19" "$rounds" >"$work/linux.txt"
wine build-windows/bench/window_list_bench.exe "$(winepath -w "$work/worst-case.x19")" "$rounds" |
    tr -d '\r' >"$work/windows.txt"

value() { awk -v key="$1" -v field="$2" '$1 == key { print $field }' "$3"; }
printf '%-28s %12s %12s %8s\n' "" "Linux" "wine" "ratio"
for row in "start_ms 2 Start, median (ms)" "start_ms 3 Start, fastest (ms)" "first_ms 2 first Start (ms)" \
    "peak_kib 2 peak memory (KiB)" \
    "lines 2 listing lines"; do
    read -r key field label <<<"$row"
    linux="$(value "$key" "$field" "$work/linux.txt")"
    windows="$(value "$key" "$field" "$work/windows.txt")"
    printf '%-28s %12s %12s %8s\n' "$label" "$linux" "$windows" \
        "$(awk -v a="$windows" -v b="$linux" 'BEGIN { printf "%.2f", a / b }')"
done

#!/usr/bin/env bash
# From launch to the window shown: the window (build/app/Disassembler, the
# example file in its edit) against a minimal Qt 6 main window with a plain
# text edit (build/bench/minimal_window), RUNS times each, on an X server
# without a window manager (Xvfb on a free display unless DISPLAY is set).
#
#   bench/start-compare.sh [BUILD] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    display=:$((90 + RANDOM % 9))
    Xvfb "$display" -screen 0 1920x1200x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    export DISPLAY=$display
    sleep 1
fi
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
profile=$(mktemp -d)
trap 'rm -rf "$profile"; [ -z "$xvfb" ] || kill $xvfb' EXIT
export XDG_CONFIG_HOME=$profile
"$build/bench/start_time" "$runs" "$build/app/Disassembler" "$here/../examples/kd358-heizung.x19" -- \
    "$build/bench/minimal_window"

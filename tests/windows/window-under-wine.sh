#!/usr/bin/env bash
# The real window under wine, on a virtual X server with a window manager:
# starts Disassembler.exe with the example, lists the user texts by keys alone
# (Ctrl+G, the address 040000, Return: the area that holds it), saves the
# listing by Ctrl+S and Return in the save dialog (its suggested name, UTF-8),
# and compares the saved file byte for byte with x19list.exe's listing of the
# same area. A screenshot of the listed window is kept.
#
#   tests/windows/window-under-wine.sh DISASSEMBLER_EXE X19LIST_EXE SCREENSHOT.png
#
# Needs xvfb, xdotool, openbox and imagemagick (tools/install-deps), and a wine
# prefix in WINEPREFIX (tools/build-windows --tests makes one). Exit status 0
# when the files are equal, 1 when not, 2 when the run itself failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 DISASSEMBLER_EXE X19LIST_EXE SCREENSHOT.png" >&2; exit 2; }
window_exe="$(realpath "$1")"
list_exe="$(realpath "$2")"
screenshot="$(realpath -m "$3")"
mkdir -p "$(dirname "$screenshot")"
export WINEDEBUG=-all

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The program is copied so that its profile, beside it, starts empty.
cp "$window_exe" "$work/Disassembler.exe"
cp "$root/examples/kd358-heizung.x19" "$work/heizung.x19"
cd "$work"

# Xvfb picks a free display itself and names it.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window-under-wine: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
# A wine server still running in the prefix (it stays a few seconds after its
# last program, e.g. x19list.exe run without a display) would put the window on
# its display-less desktop, where no X window appears: start a fresh one.
wineserver -k 2>/dev/null || true
wineserver -w

fail() {
    echo "window-under-wine: $1" >&2
    import -window root "$screenshot" 2>/dev/null || true
    tail -n 20 "$work/window.log" >&2 2>/dev/null || true
    exit 2
}

wine Disassembler.exe heizung.x19 >"$work/window.log" 2>&1 &
pids+=($!)
# Searched again and again: a search can meet a window that goes as it looks (BadWindow).
window=
for _ in $(seq 600); do
    window="$(xdotool search --onlyvisible --name 'Disassembler \(' 2>/dev/null | head -n 1)" || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the window did not open"
# Showing the window loads no Direct3D, and with it none of wine's OpenGL.
for pid in $(pgrep -f 'Disassembler\.exe'); do
    if grep -q -i -e 'wined3d\.dll' -e 'opengl32\.dll' "/proc/$pid/maps" 2>/dev/null; then
        fail "the window loaded Direct3D (wined3d or opengl32 in process $pid)"
    fi
done
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1

# Waits until the window's title or a file shows that a step is done.
wait_for() {
    local what="$1" check="$2"
    for _ in $(seq 300); do
        eval "$check" && return 0
        sleep 0.1
    done
    fail "$what"
}

xdotool key --clearmodifiers ctrl+g
wait_for "no go-to dialog" "xdotool search --onlyvisible --name 'Gehe zu Adresse' >/dev/null 2>&1"
xdotool type --delay 50 040000
xdotool key Return
sleep 2
import -window root "$screenshot"
xdotool key --clearmodifiers ctrl+s
wait_for "no save dialog" "xdotool search --onlyvisible --name 'Listing speichern' >/dev/null 2>&1"
xdotool key Return
wait_for "no listing saved" "compgen -G '$work/*.txt' >/dev/null"
sleep 1
saved="$(compgen -G "$work/*.txt" | head -n 1)"

wine "$list_exe" heizung.x19 UserTexte >"$work/x19list.out" 2>"$work/x19list.err" || fail "x19list.exe failed"
if cmp "$saved" "$work/x19list.out"; then
    echo "window-under-wine: $(basename "$saved") equals x19list.exe's listing ($(wc -l <"$saved") lines)"
    exit 0
fi
diff "$saved" "$work/x19list.out" | head -20 >&2
exit 1

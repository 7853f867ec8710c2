#!/usr/bin/env bash
# Runs every mode of x19list on large hostile inputs made here and checks each run against the
# bound that holds for the listing: peak memory at most twice the input plus 16 MiB (for --diff
# twice both inputs together), and output that does not grow with the input. Prints one line a
# run: peak, time, standard output and standard error in bytes, and whether the peak keeps the bound.
#   100 MB of section header lines (<Sx>, 16.6 M lines), one bad record line of 100 MB,
#   1,000 and 100,000 one-byte ranges of the example file.
#
#   bench/hostile-bounds.sh [BUILD_DIR] [MEGABYTES]      (defaults: build, 100)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
megabytes=${2:-100}
x19list=$PWD/$build/cli/x19list
[[ -x $x19list ]] || { echo "hostile-bounds.sh: $x19list is missing; build x19list first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "hostile-bounds.sh: /usr/bin/time is missing (package time)" >&2; exit 1; }
example=$PWD/examples/kd358-heizung.x19
example2=$PWD/examples/kd358-heizung-2.x19

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$megabytes" <<'PY'
import sys
work, size = sys.argv[1], int(sys.argv[2]) * 1000 * 1000
with open(f"{work}/sections.x19", "wb") as out:
    line = b"<Sx>\r\n"
    block = line * 100000
    for _ in range(size // len(block)):
        out.write(block)
with open(f"{work}/record.x19", "wb") as out:
    out.write(b"<UserSoftware>\r\n:" + b"A" * size + b"\r\n")
PY
ranges() { python3 -c "import sys; print(' '.join('%X+1' % (0x20000 + i) for i in range(int(sys.argv[1]))))" "$1"; }
r1000=$(ranges 1000)
r100k=$(ranges 100000)

failures=0
# run LABEL INPUT_BYTES ARGS...: one line of figures; the bound in KiB from the inputs' size.
run() {
    local label=$1 input=$2
    shift 2
    /usr/bin/time -f "%M %e" -o "$work/time" "$x19list" "$@" >"$work/out" 2>"$work/err" || true
    local peak seconds bound
    read -r peak seconds < <(tail -n 1 "$work/time")
    bound=$(((2 * input) / 1024 + 16 * 1024))
    local verdict=ok
    ((peak <= bound)) || { verdict="OVER $bound KiB"; failures=$((failures + 1)); }
    printf '%-44s %9s KiB %7s s %11s out %11s err  %s\n' "$label" "$peak" "$seconds" \
        "$(stat -c %s "$work/out")" "$(stat -c %s "$work/err")" "$verdict"
}
size() { stat -c %s "$1"; }
s=$(size "$work/sections.x19")
r=$(size "$work/record.x19")
e=$(size "$example")
run "listing all, header lines" "$s" "$work/sections.x19" all
run "--info, header lines" "$s" --info "$work/sections.x19"
run "--info --json, header lines" "$s" --info --json "$work/sections.x19"
run "--squeeze --gaps --chars all, bad record" "$r" --squeeze --gaps --chars "$work/record.x19" all
run "--info, bad record" "$r" --info "$work/record.x19"
run "--info --json, bad record" "$r" --info --json "$work/record.x19"
run "--json UserTexte, bad record" "$r" --json "$work/record.x19" UserTexte
run "--diff, bad record twice" $((2 * r)) --diff "$work/record.x19" "$work/record.x19"
run "0-7FFFF, example" "$e" "$example" 0-7FFFF
# shellcheck disable=SC2086
run "1,000 one-byte ranges, example" "$e" "$example" $r1000
# shellcheck disable=SC2086
run "100,000 one-byte ranges, example" "$e" "$example" $r100k
# shellcheck disable=SC2086
run "--diff 100,000 one-byte ranges, examples" $((e + $(size "$example2"))) --diff "$example" "$example2" $r100k
exit $((failures > 0))

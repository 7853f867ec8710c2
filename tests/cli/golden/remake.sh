#!/usr/bin/env bash
# Remakes the golden listings of this folder from x19list's stdout, with the
# arguments that tests/cli/X19listTest.cpp, X19listDiffTest.cpp and
# InspectOptionsTest.cpp give it. Check every changed listing by eye before
# committing it: the tests take these files as the truth.
#
#   tests/cli/golden/remake.sh [X19LIST [FOLDER]]
#
# X19LIST defaults to build/cli/x19list, FOLDER (where the listings go) to this
# folder; the test cli.GoldenListingsAreReproducible writes them elsewhere and
# compares.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
x19list="$(realpath "${1:-$root/build/cli/x19list}")"
here="$(realpath "${2:-$root/tests/cli/golden}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The tests write the example paths as the examples' file names and the small fixture's as SMALL.
cp "$root/examples/kd358-heizung.x19" "$root/examples/kd358-heizung-2.x19" "$root/examples/kd358-heizung-3.x19" "$work/"
cp "$root/tests/cli/fixtures/small.x19" "$work/SMALL"
cd "$work"

# NAME STATUS ARGS...: x19list's stdout into the golden file NAME; its exit status must be STATUS.
golden() {
    local name="$1" want="$2" status=0
    shift 2
    "$x19list" "$@" >"$here/$name" 2>/dev/null || status=$?
    if [ "$status" != "$want" ]; then
        echo "remake.sh: $name: x19list $* ended with $status, not $want" >&2
        exit 1
    fi
}

areas=(Systemfunktionen UserTexte texteformat TEXTEALLG 10)
golden texts-and-parameters.utf8.txt 0 kd358-heizung.x19 "${areas[@]}"
golden texts-and-parameters.cp1252.txt 0 --encoding=cp1252 kd358-heizung.x19 "${areas[@]}"
golden texteallg-dump.utf8.txt 0 --dump kd358-heizung.x19 14

old=kd358-heizung.x19
new=kd358-heizung-2.x19
golden diff-equal-stat.txt 0 --diff --stat "$new" "$new"
golden diff-dump-byte.txt 1 --diff "$old" "$new" GrenzwertParameter
golden diff-text.utf8.txt 1 --diff "$old" "$new" 15
golden diff-text.cp1252.txt 1 --encoding=cp1252 --diff "$old" "$new" 15
golden diff-bus-entry.txt 1 --diff "$old" "$new" AdressTabelle
golden diff-bus-dump.txt 1 --dump --diff "$old" "$new" 4
golden diff-all.utf8.txt 1 --diff "$old" "$new"
golden diff-stat.txt 1 --stat --diff "$old" "$new" all
golden diff-squeeze-chars.utf8.txt 1 --diff --squeeze --chars "$old" "$new" GrenzwertParameter UserData AdressTabelle
# The ranges: the unified form, then the --stat form of the same comparison.
ranges=(3B400+0x10 70018-7001F 20000-2000F)
golden diff-ranges.txt 1 --diff "$old" "$new" "${ranges[@]}"
mv "$here/diff-ranges.txt" ranges-unified
golden diff-ranges.txt 1 --diff --stat "$old" "$new" "${ranges[@]}"
cat ranges-unified "$here/diff-ranges.txt" >ranges-both
mv ranges-both "$here/diff-ranges.txt"
# The second example with a wrong checksum in line 57, the second record of User-Data.
mkdir bad
sed '57s/D0\r$/D1\r/' "$new" >"bad/$new"
golden diff-bad-record.txt 2 --diff "$old" "bad/$new" UserData AdressTabelle
sed -i "s|bad/$new|$new|g" "$here/diff-bad-record.txt"

golden small-ranges.txt 0 SMALL 3FF03-3FF0C Systemfunktionen 0x20000+0x10
golden small-chars.utf8.txt 0 --chars SMALL 20000-2001F 40000+0x20
golden small-chars.cp1252.txt 0 --chars --encoding=cp1252 SMALL 40000+0x20
golden small-gaps.txt 0 --gaps --chars SMALL TexteAllg UserTexte 20018-2002F
golden small-squeeze.txt 0 --squeeze SMALL all
golden small-squeeze-gaps.txt 0 --squeeze --gaps --dump SMALL AdressTabelle
golden small-info.txt 0 --info SMALL
golden small-info.json 0 --info --json SMALL
golden small-texts.json 0 --json SMALL UserTexte TexteAllg

# The third example's pictures: its font, the house in rows and the LCD screen in pages.
golden picture-font5x8.txt 0 --picture=font5x8,columns=32 --picture-format=text kd358-heizung-3.x19 CharTab
golden picture-house-rows.txt 0 --picture=bitmap,width=64 --picture-format=text kd358-heizung-3.x19 50000+0x100
golden picture-lcd-pages.txt 0 --picture=lcd128x64 --picture-format=text kd358-heizung-3.x19 50100+0x400

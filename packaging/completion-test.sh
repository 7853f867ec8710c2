#!/usr/bin/env bash
# Completes x19list command lines with the installed bash-completion library and
# the x19list completion, and checks the candidates.
# usage: completion-test.sh BASH_COMPLETION_SCRIPT X19LIST_COMPLETION X19LIST
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
# shellcheck source=/dev/null
source "$2"
x19list=$3
# Only a completion started by the shell may change its options.
compopt() { :; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/anlage.x19" "$folder/notiz.txt"
mkdir "$folder/sub"
cd "$folder" || exit 1
failures=0

# Completes LINE (the cursor at its end) and prints the sorted candidates on one line.
complete_line() {
    COMP_LINE="$x19list $1"
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _x19list "$x19list" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
    local got
    got=$(complete_line "$1")
    if [[ $got != "$2" ]]; then
        echo "x19list $1<TAB>: expected '$2', got '$got'" >&2
        failures=$((failures + 1))
    fi
}

expect_contains() {
    local got
    got=" $(complete_line "$1") "
    if [[ $got != *" $2 "* ]]; then
        echo "x19list $1<TAB>: '$2' missing from '$got'" >&2
        failures=$((failures + 1))
    fi
}

expect_contains "--" "--dump"
expect_contains "--" "--help"
expect_contains "--" "--version"
expect "--enc" "--encoding="
expect "--encoding=" "cp1252 utf8"
expect "--encoding c" "cp1252"
expect "" "anlage.x19 sub"
expect "--dump " "anlage.x19 sub"
expect "anlage.x19 User" "UserData UserTexte"
expect "--encoding utf8 anlage.x19 Sys" "Systemfunktionen"
expect "anlage.x19 UserTexte al" "AlarmParameter all"
expect "--export=" "bin carray ihex srec"
expect "--export=i" "ihex"
expect "--record-size=" "16 32"
expect "--crc=CRC-16/M" "CRC-16/MODBUS"
expect "--picture=font" "font5x8 font8x16 font8x8"
expect "--picture-format=" "png text"
expect "--picture=bitmap -o out.png anlage.x19 Bit" "Bitmaps1 Bitmaps2"
expect "--export=ihex -o " "anlage.x19 notiz.txt sub"
expect "--export=ihex -o out.hex anlage.x19 User" "UserData UserTexte"
expect "anlage.x19 -- --dump Text" "Texte5 TexteAllg TexteFormat"
expect_contains "anlage.x19 " "GeraeteParameter"
expect "anlage.x19 user" "UserData UserTexte"
expect "anlage.x19 TEXTE" "Texte5 TexteAllg TexteFormat"
expect "--diff anlage.x19 " "anlage.x19 sub"
expect "--diff --stat anlage.x19 an" "anlage.x19"
expect "anlage.x19 --diff an" "anlage.x19"
expect "anlage.x19 --diff anlage.x19 ALL" "all"
expect "--diff anlage.x19 anlage.x19 usert" "UserTexte"
exit $((failures > 0))

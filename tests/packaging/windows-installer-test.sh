#!/usr/bin/env bash
# Builds the Windows installer and the portable zip from the given executables
# (tools/build-windows-installer) and tries them under wine, in a fresh wine
# prefix of their own:
#
#  - the setup and both programs carry the project's publisher and version in
#    their version resources (tests/version/check-version-resources.py);
#  - the zip holds the programs, Qt's German translation for the window
#    (translations\qtbase_de.qm, the one beside DISASSEMBLER_EXE, else Debian's),
#    README, licence and manual pages, the texts as UTF-8 with CR LF line ends;
#    the installer installs the same files;
#  - a silent install for all users (/S /AllUsers) and one for the current user
#    (/S /CurrentUser) beside it: their folders, Start menu shortcuts (target and
#    icon), Add/Remove Programs entries and .x19 file types, each in its own
#    hive (HKLM, HKCU) and neither touching the other's;
#  - both installed programs run: x19list.exe lists the example as the golden
#    listing says (and as LINUX_X19LIST does, when given), Disassembler.exe
#    answers --version;
#  - the per-user install, with the window's profile beside its executables and
#    a file of the user's in its translations folder, is removed by its
#    Uninstall.exe started from its folder without options; then the all-users
#    install by the quiet uninstall command it registered: nothing is left but
#    the profiles (%APPDATA%\Disassembler and the one beside the executables)
#    and the user's file, with their folders;
#  - over a running window (on a virtual X server: its Windows platform needs a
#    display), started from a per-user install with a path of more than 255
#    characters and a read-only profile beside it: a silent install and a
#    silent uninstall both end with exit status 2 and change no file, and the
#    uninstall entry stays; the window, closed as Windows closes it, writes its
#    profile to %APPDATA%\Disassembler, starting from the read-only one, with the
#    path whole; then both work.
#
#   tests/packaging/windows-installer-test.sh DISASSEMBLER_EXE X19LIST_EXE [LINUX_X19LIST]
#
# Needs wine (64-bit), makensis, zip, unzip, xvfb and mingw-w64's g++ (for
# with-standard-handles.cpp). Exits 1 with each failed check named.
set -euo pipefail
if [ $# -ne 2 ] && [ $# -ne 3 ]; then
    echo "usage: tests/packaging/windows-installer-test.sh DISASSEMBLER_EXE X19LIST_EXE [LINUX_X19LIST]" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
disassembler_exe="$(realpath "$1")"
x19list_exe="$(realpath "$2")"
linux_x19list=""
[ $# -eq 3 ] && linux_x19list="$(realpath "$3")"

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No menu entries or file types on the Linux side (winemenubuilder), no Mono or Gecko set-up.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
window_pid=
xvfb_pid=
cleanup() {
    [ -z "$window_pid" ] || kill "$window_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

version="$(sed -n 's/^project(Disassembler VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
"$root/tools/build-windows-installer" "$disassembler_exe" "$x19list_exe" "$work/out" >/dev/null
setup="$work/out/Disassembler-$version-setup.exe"
portable="$work/out/Disassembler-$version-portable.zip"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# FOLDER: what it holds, all levels down, one a line, sorted, folders ending in /.
tree() {
    [ -d "$1" ] || return 0
    find "$1" -mindepth 1 \( -type d -printf '%P/\n' -o -printf '%P\n' \) | LC_ALL=C sort
}
# FOLDER: what it holds, on one line.
contents() {
    local names
    names="$(tree "$1" | tr '\n' ' ')"
    echo "${names:-nothing}"
}

# --- The portable zip ---------------------------------------------------------

# The licence files of the parts of others, as packaging/licenses/windows-sources.txt names them.
mapfile -t licenses < <(sed -n 's/^\([A-Za-z0-9-]*\) .*/Lizenzen\/\1.txt/p' "$root/packaging/licenses/windows-sources.txt")
installed_files=(Disassembler.exe x19list.exe translations/qtbase_de.qm Disassembler.txt x19list.txt README.txt
                 LICENSE.txt "${licenses[@]}")
installed_folders=(translations/ Lizenzen/)
# Qt's German translation as tools/build-windows-installer finds it.
german_qm="$(dirname "$disassembler_exe")/translations/qtbase_de.qm"
[ -f "$german_qm" ] || german_qm=/usr/share/qt6/translations/qtbase_de.qm
top="Disassembler-$version"
expected_entries="$(printf '%s\n' "$top/" "${installed_folders[@]/#/$top/}" "${installed_files[@]/#/$top/}" |
    LC_ALL=C sort)"
if [ "$(unzip -Z1 "$portable" | LC_ALL=C sort)" != "$expected_entries" ]; then
    fail "zip: holds $(unzip -Z1 "$portable" | tr '\n' ' '), not $(tr '\n' ' ' <<<"$expected_entries")"
fi
unzip -q "$portable" -d "$work/zip"
files="$work/zip/$top"
cmp -s "$files/Disassembler.exe" "$disassembler_exe" || fail "zip: Disassembler.exe is not the one given"
cmp -s "$files/x19list.exe" "$x19list_exe" || fail "zip: x19list.exe is not the one given"
cmp -s "$files/translations/qtbase_de.qm" "$german_qm" || fail "zip: translations/qtbase_de.qm is not $german_qm"
# One publisher: the setup and both programs name the project's, each program itself.
publisher="$(sed -n 's/^set(DISASSEMBLER_PUBLISHER "\(.*\)")$/\1/p' "$root/CMakeLists.txt")"
python3 "$root/tests/version/check-version-resources.py" "$publisher" "$version" "$setup" \
    "$files/Disassembler.exe" "$files/x19list.exe" || fail "version resources: see above"
python3 - "$files" "$root" <<'PY' || failures=$((failures + 1))
import pathlib, re, sys

files, root = map(pathlib.Path, sys.argv[1:])
problems = []

def windows_text(name):
    data = (files / name).read_bytes()
    if not data.startswith(b"\xef\xbb\xbf"):
        problems.append(f"{name}: no UTF-8 byte order mark")
    body = data[3:]
    if re.search(rb"(?<!\r)\n|\r(?!\n)", body) or not body.endswith(b"\r\n"):
        problems.append(f"{name}: a line that does not end in CR LF")
    return body.decode("utf-8").replace("\r\n", "\n")

# The user's README for Windows, not the developers' README.md.
for name, source in (("README.txt", "packaging/windows/README.txt"),):
    if windows_text(name) != (root / source).read_text(encoding="utf-8"):
        problems.append(f"{name}: its text is not that of {source}")

# The licence: the program's own, then the parts of others, each of whose files lies in Lizenzen.
licences = root / "packaging" / "licenses"
licence = windows_text("LICENSE.txt")
own = (licences / "Disassembler.txt").read_text(encoding="utf-8")
others = (licences / "third-party-windows.txt").read_text(encoding="utf-8")
if licence != own + "\n" + others:
    problems.append("LICENSE.txt: not the program's licence and the parts of others of packaging/licenses")
for named in sorted(set(re.findall(r"Lizenzen\\([\w-]+\.txt)", others))):
    if not (files / "Lizenzen" / named).is_file():
        problems.append(f"LICENSE.txt names Lizenzen\\{named}, which is not there")
for part, words in (("Qt.txt", ("qtbase", "harfbuzz", "freetype", "pcre2", "libpng", "zlib")),
                    ("LGPL-3.txt", ("GNU LESSER GENERAL PUBLIC LICENSE",)),
                    ("GPL-3.txt", ("GNU GENERAL PUBLIC LICENSE",)),
                    ("gcc-runtime.txt", ("GCC Runtime Library Exception",))):
    text = windows_text("Lizenzen/" + part)
    for word in words:
        if word.lower() not in text.lower():
            problems.append(f"Lizenzen/{part}: does not name {word}")

for page in ("Disassembler", "x19list"):
    name = page + ".txt"
    text = windows_text(name)
    if re.search(r"[\x00-\x08\x0b-\x1f\x7f]", text):
        problems.append(f"{name}: control characters (bold, underline or escape sequences)")
    scd = (root / "packaging" / f"{page}.1.scd").read_text(encoding="utf-8")
    # Every section of the page, in its order, as a heading of its own.
    headings = re.findall(r"^# (.+)$", scd, re.M)
    found = [line for line in text.split("\n") if line in headings]
    if found != headings:
        problems.append(f"{name}: sections {found}, not {headings}")
    # The NAME line, whatever the line breaks.
    name_line = re.sub(r"[*_]", "", scd.split("# NAME", 1)[1].strip().split("\n\n")[0])
    if " ".join(name_line.split()) not in " ".join(text.split()):
        problems.append(f"{name}: lacks its NAME line {name_line!r}")
    # Windows paths and forms, no Linux ones.
    for linux in ("XDG_CONFIG_HOME", "~/.config", "/dev/stdin", "<(git show"):
        if linux in text:
            problems.append(f"{name}: names {linux}")
if "%APPDATA%\\Disassembler\\Disassembler.INI" not in windows_text("Disassembler.txt"):
    problems.append("Disassembler.txt: does not name %APPDATA%\\Disassembler\\Disassembler.INI")

for problem in problems:
    print("FAIL: zip:", problem)
sys.exit(1 if problems else 0)
PY

# The installer's licence page shows the same LICENSE.txt.
grep -q '^!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"$' "$root/packaging/windows/disassembler.nsi" ||
    fail "the installer's licence page does not show LICENSE.txt"

# --- The installs -------------------------------------------------------------

launcher="$work/with-standard-handles.exe"
x86_64-w64-mingw32-g++ -O2 -municode -static -o "$launcher" "$root/tests/packaging/with-standard-handles.cpp"

wineboot --init 2>/dev/null
wineserver --wait

# The system's folders as this prefix names them, and a Windows path as a path here.
mapfile -t folders < <(wine cmd /c 'echo %ProgramFiles%&echo %ProgramData%&echo %APPDATA%&echo %LOCALAPPDATA%' | tr -d '\r')
[ "${#folders[@]}" -eq 4 ] || { echo "windows-installer-test: wine did not name its folders" >&2; exit 1; }
unix_path() {
    local path="${1#[Cc]:\\}"
    printf '%s/drive_c/%s\n' "$WINEPREFIX" "${path//\\//}"
}
declare -A hive=([AllUsers]=HKLM [CurrentUser]=HKCU)
declare -A instdir=([AllUsers]="${folders[0]}\\Disassembler" [CurrentUser]="${folders[3]}\\Programs\\Disassembler")
declare -A shortcut=(
    [AllUsers]="${folders[1]}\\Microsoft\\Windows\\Start Menu\\Programs\\Disassembler.lnk"
    [CurrentUser]="${folders[2]}\\Microsoft\\Windows\\Start Menu\\Programs\\Disassembler.lnk"
)
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Disassembler'
classes='Software\Classes'
keys=("$uninstall_key" "$classes\\.x19" "$classes\\Disassembler.x19")

# The window's profile in %APPDATA%, as the window writes it where its own folder is not writable.
profile="$(unix_path "${folders[2]}\\Disassembler\\Disassembler.INI")"
mkdir -p "$(dirname "$profile")"
printf '[Mem]\r\nEditX19=C:\\Anlagen\\heizung.x19\r\n' >"$profile"
cp "$profile" "$work/profile.ini"

# KEY: the values of KEY and its subkeys, one a line, SUBKEY|NAME|DATA (SUBKEY without
# its hive); status 1 where KEY does not exist.
reg_values() {
    local status=0 output
    output="$(wine reg query "$1" /s 2>/dev/null)" || status=$?
    case "$status" in
        0) ;;
        1) return 1 ;;
        *) echo "windows-installer-test: wine reg query $1 ended with $status" >&2; exit 1 ;;
    esac
    tr -d '\r' <<<"$output" | awk '
        /^HKEY_/ { key = $0; sub(/^HKEY_[A-Z_]*\\/, "", key); next }
        /^    / {
            line = substr($0, 5); i = index(line, "    ")
            name = substr(line, 1, i - 1); rest = substr(line, i + 4); j = index(rest, "    ")
            print key "|" name "|" (j ? substr(rest, j + 4) : "")
        }'
}

# MODE: what the installer writes to the registry for that mode.
expected_registry() {
    local dir="${instdir[$1]}"
    cat <<EOF
$uninstall_key|DisplayName|Disassembler
$uninstall_key|DisplayVersion|$version
$uninstall_key|Publisher|$publisher
$uninstall_key|DisplayIcon|$dir\\Disassembler.exe,0
$uninstall_key|InstallLocation|$dir
$uninstall_key|UninstallString|"$dir\\Uninstall.exe" /$1
$uninstall_key|QuietUninstallString|"$dir\\Uninstall.exe" /$1 /S
$uninstall_key|NoModify|0x1
$uninstall_key|NoRepair|0x1
$classes\\.x19|(Default)|Disassembler.x19
$classes\\.x19\\OpenWithProgids|Disassembler.x19|
$classes\\Disassembler.x19\\DefaultIcon|(Default)|$dir\\Disassembler.exe,0
$classes\\Disassembler.x19\\shell\\open\\command|(Default)|"$dir\\Disassembler.exe" "%1"
EOF
}

# LNK: the shell link's target, working folder, arguments and icon, one a line.
read_shortcut() {
    python3 - "$1" <<'PY'
import struct, sys

data = open(sys.argv[1], "rb").read()
if data[:4] != b"L\0\0\0":
    sys.exit("not a shell link")
flags, = struct.unpack_from("<I", data, 0x14)
icon_index, = struct.unpack_from("<i", data, 0x38)
pos = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    pos += 2 + struct.unpack_from("<H", data, pos)[0]
target = ""
if flags & 0x2:  # HasLinkInfo: the local base path, UTF-16 where the header holds its offset
    size, header_size, info_flags, _, base = struct.unpack_from("<IIIII", data, pos)
    if info_flags & 1:
        if header_size >= 0x24:
            start = pos + struct.unpack_from("<I", data, pos + 0x1C)[0]
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            target = data[start:end].decode("utf-16-le")
        else:
            target = data[pos + base:data.index(b"\0", pos + base)].decode("cp1252")
    pos += size
strings = {}
for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "arguments"), (0x40, "icon")):
    if flags & bit:
        count, = struct.unpack_from("<H", data, pos)
        width = 2 if flags & 0x80 else 1
        raw = data[pos + 2:pos + 2 + count * width]
        pos += 2 + count * width
        strings[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
print(f"target={target}")
print(f"workdir={strings.get('workdir', '')}")
print(f"arguments={strings.get('arguments', '')}")
print(f"icon={strings.get('icon', '')},{icon_index}")
PY
}

# MODE: the installed files, the shortcut and the registry entries of that mode.
check_installed() {
    local mode="$1" dir
    dir="$(unix_path "${instdir[$mode]}")"
    local want got
    want="$(printf '%s\n' "${installed_files[@]}" "${installed_folders[@]}" Uninstall.exe | LC_ALL=C sort)"
    got="$(tree "$dir")"
    [ "$got" = "$want" ] || fail "$mode: ${instdir[$mode]} holds $(contents "$dir")"
    local file
    for file in "${installed_files[@]}"; do
        cmp -s "$dir/$file" "$files/$file" || fail "$mode: $file is not the portable zip's"
    done

    local lnk
    lnk="$(unix_path "${shortcut[$mode]}")"
    if [ -f "$lnk" ]; then
        local exe="${instdir[$mode]}\\Disassembler.exe"
        want="$(printf '%s\n' "target=$exe" "workdir=${instdir[$mode]}" "arguments=" "icon=$exe,0")"
        got="$(read_shortcut "$lnk" || true)"
        [ "$got" = "$want" ] || fail "$mode: the shortcut reads $(tr '\n' ' ' <<<"$got"), not $(tr '\n' ' ' <<<"$want")"
    else
        fail "$mode: no shortcut ${shortcut[$mode]}"
    fi

    # The manuals in the Start menu.
    local manual
    for manual in "Disassembler Handbuch:Disassembler.txt" "x19list Handbuch:x19list.txt"; do
        lnk="$(unix_path "${shortcut[$mode]%\\*}\\${manual%%:*}.lnk")"
        if [ -f "$lnk" ]; then
            got="$(read_shortcut "$lnk" | sed -n 's/^target=//p')"
            [ "$got" = "${instdir[$mode]}\\${manual#*:}" ] ||
                fail "$mode: the shortcut ${manual%%:*} leads to '$got'"
        else
            fail "$mode: no Start menu entry ${manual%%:*}"
        fi
    done

    local key values=""
    for key in "${keys[@]}"; do
        values+="$(reg_values "${hive[$mode]}\\$key" || true)"$'\n'
    done
    local line
    while IFS= read -r line; do
        grep -qxF -- "$line" <<<"$values" || fail "$mode: registry: no ${hive[$mode]}\\$line"
    done < <(expected_registry "$mode")
    grep -qxE -- "Software.Classes.Disassembler\.x19\|\(Default\)\|(KD358-Compilerausgabe|KD358 compiler output)" \
        <<<"$values" || fail "$mode: registry: the file type has no name"
    grep -qxE -- "Software.*Uninstall.Disassembler\|EstimatedSize\|0x[0-9a-f]+" \
        <<<"$values" || fail "$mode: registry: no EstimatedSize"
}

# MODE [KEPT]: nothing of that mode's install is left; with KEPT (a folder), its
# folder holds what KEPT holds, unchanged, and nothing else.
check_removed() {
    local mode="$1" kept="${2:-}" dir
    dir="$(unix_path "${instdir[$mode]}")"
    if [ -n "$kept" ]; then
        [ "$(tree "$dir")" = "$(tree "$kept")" ] ||
            fail "$mode: ${instdir[$mode]} holds $(contents "$dir"), not $(contents "$kept")"
        diff -rq "$kept" "$dir" >/dev/null 2>&1 || fail "$mode: the files left in ${instdir[$mode]} changed"
    elif [ -e "$dir" ]; then
        fail "$mode: ${instdir[$mode]} is still there, holding $(contents "$dir")"
    fi
    [ ! -e "$(unix_path "${shortcut[$mode]}")" ] || fail "$mode: the shortcut is still there"
    local manual
    for manual in "Disassembler Handbuch" "x19list Handbuch"; do
        [ ! -e "$(unix_path "${shortcut[$mode]%\\*}\\$manual.lnk")" ] || fail "$mode: the entry $manual is still there"
    done
    local key
    for key in "${keys[@]}"; do
        if reg_values "${hive[$mode]}\\$key" >/dev/null; then
            fail "$mode: registry: ${hive[$mode]}\\$key is still there"
        fi
    done
}

# MODE: both installed programs run from the install folder.
check_programs() {
    local mode="$1" dir
    dir="$(unix_path "${instdir[$mode]}")"
    local run="$work/run"
    rm -rf "$run" && mkdir "$run"
    cp "$root/examples/kd358-heizung.x19" "$run/"
    # The arguments of tests/cli/golden/remake.sh for this listing.
    (cd "$run" && wine "$dir/x19list.exe" kd358-heizung.x19 Systemfunktionen UserTexte texteformat TEXTEALLG 10 \
        >listing.txt) || fail "$mode: x19list.exe ended with $?"
    cmp -s "$run/listing.txt" "$root/tests/cli/golden/texts-and-parameters.utf8.txt" ||
        fail "$mode: x19list.exe's listing is not the golden one"
    if [ -n "$linux_x19list" ]; then
        local linux_status=0 windows_status=0
        (cd "$run" && "$linux_x19list" --dump kd358-heizung.x19 all >linux.txt) || linux_status=$?
        (cd "$run" && wine "$dir/x19list.exe" --dump kd358-heizung.x19 all >windows.txt) || windows_status=$?
        if [ "$linux_status" != "$windows_status" ] || ! cmp -s "$run/linux.txt" "$run/windows.txt"; then
            fail "$mode: x19list.exe --dump all (exit $windows_status) differs from x19list (exit $linux_status)"
        fi
    fi
    # Started with standard handles, as by a script: else Qt answers in a message box.
    # Qt's offscreen platform, should it open a window (wine hands WINEQT_xxx on as QT_xxx).
    local answer status=0
    answer="$(WINEQT_QPA_PLATFORM=offscreen timeout 300 wine "$launcher" "${instdir[$mode]}\\Disassembler.exe" \
        --version | tr -d '\r')" ||
        status=$?
    if [ "$status" -ne 0 ] || [ "$answer" != "Disassembler $version" ]; then
        fail "$mode: Disassembler.exe --version ended with $status, answering '$answer'"
    fi
}

install() {
    local status=0
    wine "$setup" /S "/$1" "${@:2}" || status=$?
    [ "$status" -eq 0 ] || fail "$1: the installer ended with $status"
}
# The user's own search path, as the registry holds it; empty where there is none.
user_path() {
    (reg_values 'HKCU\Environment' || true) | sed -n 's/^[^|]*|Path|//p'
}

install AllUsers
check_installed AllUsers
check_removed CurrentUser
check_programs AllUsers

# With the option to add x19list to the user's search path, which holds a folder already.
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Werkzeuge' /f >/dev/null
install CurrentUser /AddToPath
check_installed CurrentUser
check_installed AllUsers
check_programs CurrentUser
[ "$(user_path)" = "C:\Werkzeuge;${instdir[CurrentUser]}" ] ||
    fail "CurrentUser: /AddToPath left the user's PATH as '$(user_path)'"

# The window writes its profile beside its executables where it may; and a file
# of the user's in the translations folder: both stay, and their folders.
kept="$work/kept"
mkdir -p "$kept/translations"
printf '[Mem]\r\nEditX19=C:\\Anlagen\\lueftung.x19\r\n' >"$kept/Disassembler.INI"
printf '%s\n' "the user's own translation" >"$kept/translations/qt_help_de.qm"
cp -r "$kept/." "$(unix_path "${instdir[CurrentUser]}")"

# The uninstaller copies itself away and returns at once: wineserver --wait waits for that copy.
status=0
wine "${instdir[CurrentUser]}\\Uninstall.exe" /S || status=$?
wineserver --wait
[ "$status" -eq 0 ] || fail "CurrentUser: Uninstall.exe ended with $status"
check_removed CurrentUser "$kept"
check_installed AllUsers
[ "$(user_path)" = 'C:\Werkzeuge' ] || fail "CurrentUser: the uninstall left the user's PATH as '$(user_path)'"

quiet="$( (reg_values "HKLM\\$uninstall_key" || true) | sed -n 's/^[^|]*|QuietUninstallString|//p')"
if [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    status=0
    # shellcheck disable=SC2086 # the registered options, split as Windows splits them
    wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || status=$?
    wineserver --wait
    [ "$status" -eq 0 ] || fail "AllUsers: the quiet uninstall command ended with $status"
else
    fail "AllUsers: no quiet uninstall command to run ('$quiet')"
fi
check_removed AllUsers
check_removed CurrentUser "$kept"
cmp -s "$profile" "$work/profile.ini" || fail "the profile in %APPDATA%\\Disassembler is gone or changed"

# --- Over a running window --------------------------------------------------

# FOLDER: each file below it with its change time, which any write moves.
changes() {
    find "$1" -printf '%P %C@\n' | LC_ALL=C sort
}
install CurrentUser
dir="$(unix_path "${instdir[CurrentUser]}")"
# A profile beside the executables that the user may read, not write (one elevated run left it),
# and none yet in %APPDATA%: the window's own starts from the read-only one.
mv "$profile" "$work/profile-aside.ini"
mv "$dir/Disassembler.INI" "$work/kept-profile.ini"
printf '[Mem]\r\nEditX19=C:\\alt.x19\r\nAnsichtZeichen=1\r\n' >"$dir/Disassembler.INI"
chmod a-w "$dir/Disassembler.INI"
cp "$dir/Disassembler.INI" "$work/beside.ini"
# A path of more than 255 characters, with an umlaut.
long_folder="$(printf 'a%.0s' $(seq 120))\\$(printf 'b%.0s' $(seq 120))"
long_path="C:\\Anlagen\\$long_folder\\Wärme Anlage.x19"
mkdir -p "$(dirname "$(unix_path "$long_path")")"
cp "$root/examples/kd358-heizung.x19" "$(unix_path "$long_path")"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
# The wine server of the prefix, and its desktop process, started without a display: they go first.
wineserver -k 2>/dev/null || true
wineserver -w
export DISPLAY=":$(cat "$work/display")"
(exec wine "${instdir[CurrentUser]}\\Disassembler.exe" "$long_path" >"$work/window.log" 2>&1) &
window_pid=$!
for _ in $(seq 600); do
    grep -q 'Disassembler\.exe' "/proc/$window_pid/maps" 2>/dev/null && break
    sleep 0.1
done
if grep -q 'Disassembler\.exe' "/proc/$window_pid/maps" 2>/dev/null; then
    sleep 2
    before="$(changes "$dir")"
    status=0
    wine "$setup" /S /CurrentUser || status=$?
    [ "$status" -eq 2 ] || fail "running: a silent install over the running window ended with $status, not 2"
    # In its folder (_?=), so that its own exit status comes back.
    status=0
    wine "${instdir[CurrentUser]}\\Uninstall.exe" /S "_?=${instdir[CurrentUser]}" || status=$?
    [ "$status" -eq 2 ] || fail "running: a silent uninstall beside the running window ended with $status, not 2"
    [ "$(changes "$dir")" = "$before" ] || fail "running: files changed in ${instdir[CurrentUser]}"
    reg_values "HKCU\\$uninstall_key" >/dev/null || fail "running: the uninstall entry is gone"
    # Closed as Windows closes a program (WM_CLOSE), the window writes its profile.
    wine taskkill /im Disassembler.exe >/dev/null 2>&1 || true
    for _ in $(seq 300); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$window_pid" 2>/dev/null; then
        fail "running: the window did not close on WM_CLOSE"
        kill "$window_pid"
    fi
    wait "$window_pid" 2>/dev/null || true
    window_pid=
    cmp -s "$dir/Disassembler.INI" "$work/beside.ini" || fail "running: the read-only profile changed"
    python3 - "$profile" "$long_path" <<'PY' || failures=$((failures + 1))
import re, sys, urllib.parse

path, expected = sys.argv[1], sys.argv[2]
try:
    text = open(path, "rb").read().decode("cp1252")
except OSError as error:
    sys.exit(f"FAIL: running: the window wrote no profile to %APPDATA%: {error}")
keys = dict(re.findall(r"^([^=\r\n]+)=(.*?)\r?$", text, re.M))
pieces, number = [], 1
while True:
    piece = keys.get("EditX19Pfad" + ("" if number == 1 else str(number)), "")
    pieces.append(piece)
    if len(piece) < 255:
        break
    number += 1
kept = urllib.parse.unquote("".join(pieces), encoding="utf-8")
problems = []
if kept != expected:
    problems.append(f"the path comes back as {kept!r}")
if keys.get("AnsichtZeichen") != "1":
    problems.append("the settings of the read-only profile were not taken over")
for problem in problems:
    print("FAIL: running: profile:", problem)
sys.exit(1 if problems else 0)
PY
else
    fail "running: the window did not start ($(tr '\n' ' ' <"$work/window.log"))"
    kill "$window_pid" 2>/dev/null || true
    window_pid=
fi
wineserver -k 2>/dev/null || true
wineserver -w
kill "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
unset DISPLAY
chmod u+w "$dir/Disassembler.INI"
mv "$work/kept-profile.ini" "$dir/Disassembler.INI"
mv "$work/profile-aside.ini" "$profile"
# Closed, both work.
install CurrentUser
status=0
wine "${instdir[CurrentUser]}\\Uninstall.exe" /S || status=$?
wineserver --wait
[ "$status" -eq 0 ] || fail "CurrentUser: Uninstall.exe after the window closed ended with $status"
check_removed CurrentUser "$kept"

if [ "$failures" -ne 0 ]; then
    echo "windows-installer-test: $failures failed"
    exit 1
fi
echo "windows-installer-test: the installer and the portable zip of $version work"

#!/usr/bin/env bash
# tools/sign-windows with a throw-away key made here: a small PE32+ executable
# (mingw-w64's binutils) signed with a password-protected key signs, verifies
# against its certificate, keeps its code, and the password is on no command
# line; without a key it stays unsigned and the script says so; a wrong
# password fails and leaves the file as it was.
#
#   tests/packaging/windows-signing-test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

printf '.globl start\nstart: ret\n' >s.s
x86_64-w64-mingw32-as s.s -o s.o
x86_64-w64-mingw32-ld s.o -o program.exe -e start
cp program.exe unsigned.exe
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Disassembler test key" \
    -keyout key.pem -out cert.pem -passout pass:wegwerf-42 2>/dev/null

# Without a key: unchanged, and said.
message="$(env -u DISASSEMBLER_SIGN_KEY "$root/tools/sign-windows" program.exe 2>&1)"
cmp -s program.exe unsigned.exe || fail "without a key the file changed"
grep -q "unsigned" <<<"$message" || fail "without a key it does not say so: $message"

# A wrong password: fails, the file as it was.
if DISASSEMBLER_SIGN_KEY=key.pem DISASSEMBLER_SIGN_CERT=cert.pem DISASSEMBLER_SIGN_PASSWORD=falsch \
    "$root/tools/sign-windows" program.exe 2>/dev/null; then
    fail "a wrong password signed"
fi
cmp -s program.exe unsigned.exe || fail "a failed signing changed the file"

DISASSEMBLER_SIGN_KEY=key.pem DISASSEMBLER_SIGN_CERT=cert.pem DISASSEMBLER_SIGN_PASSWORD=wegwerf-42 \
    "$root/tools/sign-windows" program.exe 2>/dev/null || fail "signing failed"
osslsigncode verify -CAfile cert.pem -in program.exe >verify.log 2>&1 || fail "the signature does not verify: $(tail -3 verify.log)"
grep -q "Disassembler test key" verify.log || fail "the signature is not the test key's"
# The code is the same.
[ "$(x86_64-w64-mingw32-objdump -d program.exe | tail -n +3)" = "$(x86_64-w64-mingw32-objdump -d unsigned.exe | tail -n +3)" ] ||
    fail "the signed file holds other code"
grep -q "wegwerf-42" "$root/tools/sign-windows" && fail "the password is in the script"

if [ "$failures" -ne 0 ]; then
    echo "windows-signing-test: $failures failed"
    exit 1
fi
echo "windows-signing-test: signed and verified with a throw-away key"

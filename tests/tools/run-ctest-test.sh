#!/usr/bin/env bash
# tools/run-ctest as root in a checkout that the user nobody cannot enter (as one under /root,
# mode 700): it must say why the skipped tests are not run again and keep the result of the run
# as root; where nobody can enter, it runs them again as nobody.
# usage: run-ctest-test.sh RUN_CTEST
set -uo pipefail
run_ctest=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root drops to the user nobody"
    exit 77
fi
failures=0
for mode in 700 755; do
    top=$(mktemp -d)
    trap 'rm -rf "$top"' EXIT
    chmod "$mode" "$top"
    mkdir -p "$top/checkout/build"
    cat >"$top/checkout/CMakePresets.json" <<'JSON'
{"version": 3,
 "configurePresets": [{"name": "p", "binaryDir": "${sourceDir}/build", "generator": "Ninja"}],
 "testPresets": [{"name": "p", "configurePreset": "p"}]}
JSON
    cat >"$top/checkout/build/CTestTestfile.cmake" <<'CTEST'
add_test(skips.for.root sh -c "if [ $(id -u) -eq 0 ]; then echo 'skipped: root'; exit 77; fi; echo ran as nobody")
set_tests_properties(skips.for.root PROPERTIES SKIP_RETURN_CODE 77)
CTEST
    out=$(cd "$top/checkout" && "$run_ctest" p build 2>&1)
    status=$?
    if [ "$mode" = 700 ]; then
        expected="the user nobody cannot enter build or $top/checkout"
    else
        expected="run again as the user nobody: skips.for.root"
    fi
    if [ $status -ne 0 ] || [[ $out != *"$expected"* ]]; then
        echo "folder mode $mode: status $status, expected '$expected' in:" >&2
        echo "$out" >&2
        failures=$((failures + 1))
    fi
    rm -rf "$top"
done
exit $((failures > 0))

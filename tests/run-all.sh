#!/usr/bin/env bash
# Runs every test: the CTest suite (core tests without a display, widget tests offscreen), then
# the checks that start the real programs (tests/system/*.sh, each under Xvfb where it needs a
# screen). Prints one closing line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."

ctest --test-dir build --output-on-failure --timeout 600
ctest_status=$?

passed=0
failed=0
for check in tests/system/*.sh; do
    [ -e "$check" ] || continue
    echo "=== $check"
    if timeout 900 bash "$check"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $check"
        failed=$((failed + 1))
    fi
done
echo "system: $passed passed, $failed failed"
[ "$ctest_status" -eq 0 ] && [ "$failed" -eq 0 ]

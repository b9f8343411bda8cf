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

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer: any report fails.
asan_status=0
if [ -d build-asan ]; then
    echo "=== sanitizer build"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        ctest --test-dir build-asan --output-on-failure --timeout 900
    asan_status=$?
fi
[ "$asan_status" -eq 0 ] || { echo "FAILED: sanitizer build tests"; failed=$((failed + 1)); }
[ "$ctest_status" -eq 0 ] || failed=$((failed + 1))

echo "system: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

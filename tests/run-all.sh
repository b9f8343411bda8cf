#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test with CTest: in build/ the whole suite (core tests without a display, widget
# tests offscreen, the system checks that start the real programs), then in build-asan/ the
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Prints one closing line "N passed, N failed" over the tests of both builds.
# CTEST_PARALLEL_LEVEL runs tests side by side; the system checks lock what they share.
set -uo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=0
status=0

# Runs ctest in the build tree $1 with the further arguments; adds its counts to the totals.
run_ctest() {
    local dir=$1 log
    shift
    log=$(mktemp)
    ctest --test-dir "$dir" --output-on-failure "$@" 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    # CTest's summary: "95% tests passed, 2 tests failed out of 40".
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
    rm -f "$log"
    if [ -n "$summary" ]; then
        local bad total
        read -r bad total < <(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/' <<<"$summary")
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    elif [ "$rc" -ne 0 ]; then
        echo "FAILED: ctest in $dir did not run"
        failed=$((failed + 1))
    fi
    [ "$rc" -eq 0 ] || status=1
}

echo "=== build"
run_ctest build --timeout 600

if [ -d build-asan ]; then
    echo "=== build-asan (sanitizers)"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        run_ctest build-asan --timeout 900
fi

echo "$passed passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real processes of the program's start-up (with a plain window) under Xvfb: a second start
# hands over to the first, which comes to the front (also from minimised), and ends; after the
# first is killed with SIGKILL, a new start runs normally.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
probe=$build/numerilo-single-instance-probe
[ -x "$probe" ] || { echo "missing $probe (build first)"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# A runtime folder and temp folder of our own: the lock, the socket and the block's key file.
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done; exit 1; }

# Waits until the file has a line matching the pattern.
wait_for() {
    local file=$1 pattern=$2
    for _ in $(seq 100); do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

start() { "$probe" "$@" >"$work/$name.log" 2>&1 & pids+=($!); }

# 1. The first start runs.
name=first; start --minimize
first=${pids[-1]}
wait_for "$work/first.log" '^running ' || fail "first start shows no window"
window=$(awk '/^running /{print $2; exit}' "$work/first.log")

# 2. Another window covers it. A second start ends at once and brings the first to the front,
#    restored from minimised and raised above the other window.
xmessage -geometry +0+0 "ein anderes Fenster" >"$work/cover.log" 2>&1 &
pids+=($!)
cover=""
for _ in $(seq 50); do
    cover=$(xdotool search --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$cover" ] && break
    sleep 0.1
done
[ -n "$cover" ] || fail "covering window did not appear"
# The window ids of the first and the cover, top-most first.
stacking() {
    xwininfo -root -children | awk -v a="$(printf '0x%x' "$window")" -v b="$(printf '0x%x' "$cover")" \
        '$1 == a || $1 == b {print $1}'
}
[ "$(stacking | head -1)" = "$(printf '0x%x' "$cover")" ] || fail "cover is not on top at first"

timeout 20 "$probe" >"$work/second.log" 2>&1 || fail "second start ended with status $?"
grep -q '^running ' "$work/second.log" && fail "second start showed a window of its own"
wait_for "$work/first.log" "^front $window minimized=0" || fail "first did not come to the front"
kill -0 "$first" || fail "first instance ended"
sleep 0.3
[ "$(stacking | head -1)" = "$(printf '0x%x' "$window")" ] || fail "first window is not on top"

# 3. Killed first instance: lock released by the kernel, stale socket and block left behind.
kill -9 "$first"
wait "$first" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR" | grep -q 'socket' || fail "expected a stale socket after SIGKILL"
name=third; start
third=${pids[-1]}
wait_for "$work/third.log" '^running ' || fail "start after SIGKILL of the first did not run"

# 4. And the new one is the first now: a further start hands over to it.
timeout 20 "$probe" >"$work/fourth.log" 2>&1 || fail "fourth start ended with status $?"
grep -q '^running ' "$work/fourth.log" && fail "fourth start showed a window of its own"
wait_for "$work/third.log" '^front ' || fail "third did not come to the front"
# 5. SIGTERM ends it as closing does: the event loop ends and the guard is taken down.
kill "$third"
status=0; wait "$third" || status=$?
[ "$status" -eq 0 ] || fail "third ended with status $status after SIGTERM"
echo "single instance: ok"

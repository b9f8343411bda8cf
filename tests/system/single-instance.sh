#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real processes of the program's start-up (with a plain window) under Xvfb: a second start
# hands over to the first, which comes to the front (also from minimised), and ends; after the
# first is killed with SIGKILL, a new start runs normally; a dialog open in the first comes to the
# front above it, and the start-up notification of the later start is ended; a user's start
# within another user's runtime folder runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
probe=$build/numerilo-single-instance-probe
[ -x "$probe" ] || { echo "missing $probe (build first)"; exit 1; }

source tests/system/lib/session.sh
if [ -z "${DISPLAY:-}" ]; then
    with_x_server 1024x768x24 bash "$0" "$@"
    exit
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work" "${shared:-}"
}
trap cleanup EXIT
# A runtime folder and temp folder of our own: the lock, the socket and the block's key file.
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done; exit 1; }

# Waits until the file has a line matching the pattern.
wait_for() { poll 10 grep -qs "$2" "$1"; }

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
cover_shown() { cover=$(xdotool search --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$cover" ]; }
poll 5 cover_shown || fail "covering window did not appear"
# The window ids of the first and the cover, top-most first.
stacking() {
    xwininfo -root -children | awk -v a="$(printf '0x%x' "$window")" -v b="$(printf '0x%x' "$cover")" \
        '$1 == a || $1 == b {print $1}'
}
on_top() { [ "$(stacking | head -1)" = "$(printf '0x%x' "$1")" ]; }
poll 5 on_top "$cover" || fail "cover is not on top at first"

timeout 20 "$probe" >"$work/second.log" 2>&1 || fail "second start ended with status $?"
grep -q '^running ' "$work/second.log" && fail "second start showed a window of its own"
wait_for "$work/first.log" "^front $window minimized=0" || fail "first did not come to the front"
kill -0 "$first" || fail "first instance ended"
poll 5 on_top "$window" || fail "first window is not on top"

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

# 6. A dialog is open in the first: a second start (from a launcher, with its start-up id)
#    brings the dialog to the front above the main window; the first asks the window manager
#    to activate the dialog (with the launch's time; Qt itself asks only where a window manager
#    runs) and ends the launch's start-up notification.
xev -root -event property -event substructure >"$work/xev.log" 2>&1 &
pids+=($!)
name=dialog; start --dialog
dialogged=${pids[-1]}
wait_for "$work/dialog.log" '^dialog ' || fail "no dialog in the first"
main=$(awk '/^running /{print $2; exit}' "$work/dialog.log")
box=$(awk '/^dialog /{print $2; exit}' "$work/dialog.log")
xdotool windowraise "$cover" windowfocus "$cover"
poll 5 on_top "$cover" || fail "the cover did not come to the top"
DESKTOP_STARTUP_ID='numerilo-test-6_TIME4242' timeout 20 "$probe" >"$work/sixth.log" 2>&1 ||
    fail "sixth start ended with status $?"
wait_for "$work/dialog.log" '^startup-id numerilo-test-6_TIME4242$' || fail "start-up id not handed over"
order=""
stacked_to_front() {
    order=$(xwininfo -root -children | awk -v a="$(printf '0x%x' "$main")" -v b="$(printf '0x%x' "$box")" \
        -v c="$(printf '0x%x' "$cover")" '$1 == a {print "main"} $1 == b {print "dialog"} $1 == c {print "cover"}' | tr '\n' ' ')
    [ "$order" = "dialog main cover " ]
}
poll 5 stacked_to_front || fail "stacking after the second start: $order"
hexbox=$(printf '0x%x' "$box")
grep -A1 "window $hexbox," "$work/xev.log" | grep -q '(_NET_STARTUP_INFO_BEGIN)' ||
    fail "the start-up notification was not ended"
grep -A1 "window $hexbox," "$work/xev.log" | grep -q '(_NET_ACTIVE_WINDOW)' ||
    fail "no activation request for the dialog"
# SIGTERM ends it with the dialog open.
kill "$dialogged"
status=0; wait "$dialogged" || status=$?
[ "$status" -eq 0 ] || fail "ended with status $status after SIGTERM with a dialog open"

# 7. Another user's runtime folder (as after "su"): the program starts all the same, in a private
#    folder of the user's own, and a further start of that user finds it there.
if setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    shared=$(mktemp -d /tmp/numerilo-foreign.XXXXXX)
    chmod 755 "$shared"
    mkdir -m 1777 "$shared/tmp"
    as_nobody() {
        local run=()
        [ -z "${exec_as_nobody:-}" ] || run=(exec)
        "${run[@]}" env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" TMPDIR="$shared/tmp" HOME="$shared/tmp" \
            QT_QPA_PLATFORM=offscreen setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    }
    # Started with exec, so that $! is the program itself and the kill below ends it.
    (exec_as_nobody=1 as_nobody "$probe") >"$shared/tmp/foreign.log" 2>&1 &
    foreign=$!
    pids+=($foreign)
    wait_for "$shared/tmp/foreign.log" '^running ' || { cat "$shared/tmp/foreign.log"; fail "no start in another user's runtime folder"; }
    as_nobody timeout 20 "$probe" >"$shared/tmp/foreign2.log" 2>&1 || fail "second foreign start: status $?"
    grep -q '^running ' "$shared/tmp/foreign2.log" && fail "second foreign start showed a window"
    wait_for "$shared/tmp/foreign.log" '^front ' || fail "foreign first did not come to the front"
    [ "$(stat -c '%U %a' "$shared/tmp/numerilo-$(id -u nobody)")" = "nobody 700" ] ||
        fail "private folder: $(ls -la "$shared/tmp")"
    kill "$foreign"
    wait "$foreign" 2>/dev/null || true
    rm -rf "$shared"
else
    echo "SKIP: another user's runtime folder (setpriv cannot act as nobody)"
fi
echo "single instance: ok"

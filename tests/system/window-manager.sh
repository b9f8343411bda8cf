#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under two window managers (openbox, metacity) on Xvfb, each in an X server of
# its own:
#  1. the desktop is shown (every window hidden); a second start brings the running copy back and
#     makes it the active window, and ends with status 0;
#  2. the window manager's close (as Alt+F4 or the window list do it) opens the end-of-series
#     dialog; the program runs on;
#  3. the print preview chosen there (after the name prompt) belongs to the main window (WM_TRANSIENT_FOR), is minimised
#     with it, and a second start brings the preview back to the front;
#  4. SIGTERM ends the program with status 0 while the preview is open, and nothing is left in
#     the temporary folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/system/lib/session.sh
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "missing $program (build first)"; exit 1; }

if [ "${1:-}" != inside ]; then
    for wm in openbox metacity; do
        command -v "$wm" >/dev/null || { echo "FAIL: $wm is not installed"; exit 1; }
        echo "=== $wm"
        with_x_server 1024x768x24 bash "$0" inside "$wm"
    done
    echo "PASS"
    exit 0
fi

wm=$2
work=$(mktemp -d)
pids=()
trap 'stop_started; rm -rf "$work"' EXIT
# Folders of the check's own: no running copy of the user's is asked, nothing of it is touched.
private_home "$work"
unset QT_QPA_PLATFORM SESSION_MANAGER

fail() {
    echo "FAIL ($wm): $*"
    for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done
    exit 1
}


viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
showing_desktop() { xprop -root _NET_SHOWING_DESKTOP 2>/dev/null | grep -q "= $1\$"; }
# A second start of the program: hands over and ends with status 0.
second_start() {
    timeout 20 "$program" >"$work/second.log" 2>&1 || fail "second start ended with status $?"
}

start_window_manager "$wm" "$work/wm.log" || fail "$wm did not start"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
poll 20 is_shown '^BKS Numerilo' ||
    fail "no main window"
window=$(shown '^BKS Numerilo')
poll 20 active_is "$window" || fail "the main window is not active after the start"

# 1. Show desktop, then a second start.
wmctrl -k on
poll 20 showing_desktop 1 || fail "the desktop is not shown"
poll 20 hidden "$window" || fail "the main window stays visible while the desktop is shown"
second_start
poll 20 viewable "$window" || fail "a second start left the window hidden"
poll 20 active_is "$window" || fail "a second start did not activate the window"
showing_desktop 0 || fail "the desktop is still shown"
echo "show desktop: the second start brought the window back"

# 2. The window manager's close: the end-of-series dialog, the program runs on.
wmctrl -i -c "$window"
poll 20 is_shown '^Ergebnis$' || fail "closing by the window manager opened no dialog"
kill -0 "$program_pid" || fail "closing by the window manager ended the program"
viewable "$window" || fail "the main window went away with the close request"
dialog=$(shown '^Ergebnis$')
poll 20 active_is "$dialog" || fail "the end-of-series dialog is not active"
echo "window manager's close: end-of-series dialog"

# 3. "Aufgabenblatt ausdrucken" (the second choice) and OK; the name prompt's OK opens the
#    preview.
xdotool key Tab Down Return
poll 20 is_shown '^Bitte Namen eingeben$' || fail "no name prompt"
xdotool key Return
poll 20 is_shown '^Druckvorschau$' || fail "no print preview"
preview=$(shown '^Druckvorschau$')
transient=$(xprop -id "$preview" WM_TRANSIENT_FOR)
case $transient in
*"window id # $(printf '0x%x' "$window")") ;;
*) fail "the preview's WM_TRANSIENT_FOR is not the main window: $transient" ;;
esac
xdotool windowminimize "$window"
poll 20 hidden "$window" || fail "the main window was not minimised"
poll 20 hidden "$preview" || fail "the preview stayed on screen without its main window"
second_start
poll 20 viewable "$preview" || fail "a second start left the preview minimised"
poll 20 active_is "$preview" || fail "a second start did not activate the preview"
viewable "$window" || fail "a second start left the main window minimised"
echo "preview: transient for the main window, minimised with it, raised by a second start"

# 4. SIGTERM ends at once, with status 0.
kill -TERM "$program_pid"
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "SIGTERM did not end the program"
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status after SIGTERM: $status"
echo "SIGTERM: status 0"
# With a runtime folder, nothing is left in the temporary folder.
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in TMPDIR: $(ls -A "$TMPDIR")"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard after an aid, under openbox on Xvfb: the real program with "Großes Einmaleins"
# (which shows Hilfe) opens the multiplication aid 50 times (F3) and closes it with its close box,
# which asks "Warnung" (the result row is empty). Each round answers the question one way:
# "Ja" (Enter) keeps the aid, then closing it again and "Nein" (Tab, Enter) leaves it. After
# every round the main window must be the active window and hold the keyboard focus, and the
# "Warnung" box must have opened over the middle of the aid.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/system/lib/session.sh
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "missing $program (build first)"; exit 1; }
rounds=${ROUNDS:-50}

if [ "${1:-}" != inside ]; then
    with_x_server 1024x768x24 bash "$0" inside
    exit
fi

work=$(mktemp -d)
pids=()
trap 'stop_started; rm -rf "$work"' EXIT
# Folders of the check's own: no running copy of the user's is asked, nothing of it is touched.
private_home "$work"
unset QT_QPA_PLATFORM SESSION_MANAGER

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done
    exit 1
}

# The window's frame-less geometry as "x y width height".
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

start_window_manager openbox "$work/wm.log" || fail "openbox did not start"
"$program" >"$work/program.log" 2>&1 &
pids+=($!)
poll 20 is_shown '^BKS Numerilo' || fail "no main window"
main=$(shown '^BKS Numerilo')
poll 20 active_is "$main" || fail "the main window is not active after the start"

# "Großes Einmaleins": the second entry below the open first group.
xdotool key F2
poll 20 is_shown '^Aufgabenart auswählen$' || fail "no task-type dialog"
xdotool key Down Down Return
poll 20 gone '^Aufgabenart auswählen$' || fail "the task-type dialog stayed"
poll 20 active_is "$main" || fail "the main window is not active after the task-type dialog"

# Closes the aid by its close box and waits for the question; checks where it opened.
ask() {
    local aid=$1 box
    wmctrl -i -c "$aid"
    poll 20 is_shown '^Numerilo$' || fail "round $round: closing the aid asked nothing"
    box=$(shown '^Numerilo$')
    poll 20 active_is "$box" || fail "round $round: the question is not active"
    read -r ax ay aw ah < <(geometry_of "$aid")
    read -r bx by bw bh < <(geometry_of "$box")
    local dx=$(((bx + bw / 2) - (ax + aw / 2))) dy=$(((by + bh / 2) - (ay + ah / 2)))
    # Within the window manager's title bar of the box from the aid's middle.
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 40 ] ||
        fail "round $round: the question opened ${dx},${dy} px from the aid's middle"
}

for round in $(seq "$rounds"); do
    xdotool key F3
    poll 20 is_shown '^Hilfsmittel$' || fail "round $round: F3 opened no aid"
    aid=$(shown '^Hilfsmittel$')
    poll 20 active_is "$aid" || fail "round $round: the aid is not active"
    # "Ja": the aid stays open and takes the keyboard back.
    ask "$aid"
    xdotool key Return
    poll 20 gone '^Numerilo$' || fail "round $round: the question stayed after Ja"
    poll 20 active_is "$aid" || fail "round $round: the aid is not active after Ja"
    # "Nein": the aid closes; the main window has the keyboard.
    ask "$aid"
    xdotool key Tab Return
    poll 20 gone '^Hilfsmittel$' || fail "round $round: the aid stayed after Nein"
    poll 20 active_is "$main" || fail "round $round: no window has the keyboard after Nein"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] ||
        fail "round $round: the keyboard focus is not in the main window"
done
echo "PASS: $rounds rounds, the main window had the keyboard after each"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program password at start-up, with real processes under Xvfb: a setting made by
# numerilo-kennwort; a wrong password shows the message and the program does not start; the
# right one starts it; a damaged setting is explained on standard error.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
probe=$build/numerilo-single-instance-probe
tool=$build/numerilo-kennwort
[ -x "$probe" ] && [ -x "$tool" ] || { echo "missing programs (build first)"; exit 1; }

source tests/system/lib/session.sh
if [ -z "${DISPLAY:-}" ]; then
    with_x_server 1024x768x24 bash "$0" "$@"
    exit
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null; exit 1; }

echo "Geheim 7" | "$tool" >"$work/numerilo.conf"
grep -q '^Kennwort=\$y\$' "$work/numerilo.conf" || fail "no yescrypt hash line from numerilo-kennwort"
grep -q 'Geheim' "$work/numerilo.conf" && fail "the password itself is in the setting"

# Waits for a window with the exact name; prints its id.
window_named() {
    shown() { id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ]; }
    poll 10 shown "$1" && echo "$id"
}

# Gives the keyboard to the window (there is no window manager to do it) and waits until the
# X server reports it focused.
focus() {
    focused() { xdotool windowfocus --sync "$1" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$1" ]; }
    poll 10 focused "$1"
}

# Starts the probe, types the password into the dialog; leaves the probe's pid in $pid.
start_with() {
    "$probe" --admin-config "$work/numerilo.conf" >"$work/$2.log" 2>&1 &
    pid=$!
    dialog=$(window_named "Bitte Kennwort eingeben") || fail "$2: no password dialog"
    focus "$dialog" || fail "$2: the password dialog does not take the keyboard"
    xdotool type --delay 40 "$1"
    xdotool key Return
}

# Wrong password: the message, then the program ends without its window.
start_with "geheim 7" wrong
box=$(window_named "numerilo-single-instance-probe") || fail "wrong: no message box"
focus "$box" || fail "wrong: the message does not take the keyboard"
xdotool key Return
ended() { ! kill -0 "$pid" 2>/dev/null; }
poll 5 ended || fail "wrong: program still running"
status=0; wait "$pid" || status=$?
pid=""
[ "$status" -eq 1 ] || fail "wrong: exit status $status"
grep -q '^running' "$work/wrong.log" && fail "wrong: the main window was shown"

# Right password: the program starts.
start_with "Geheim 7" right
if ! poll 10 grep -q '^running' "$work/right.log"; then
    import -window root "$work/right.png" 2>/dev/null && cp "$work/right.png" /tmp/start-password-failure.png
    fail "right: program did not start (screen: /tmp/start-password-failure.png)"
fi
kill "$pid"
pid=""

# A damaged setting: the password dialog all the same (it refuses everything), and a line on
# standard error that names the file and the problem.
printf '[programm]\nkennwort=kaputt\n' >"$work/kaputt.conf"
"$probe" --admin-config "$work/kaputt.conf" >"$work/kaputt.log" 2>&1 &
pid=$!
window_named "Bitte Kennwort eingeben" >/dev/null || fail "damaged: no password dialog"
grep -q "$work/kaputt.conf: .*kein gültiger Kennwort-Hash" "$work/kaputt.log" ||
    fail "damaged: no diagnostic naming the file"
kill "$pid"
pid=""
echo "start password: ok"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real screen reader Orca with the real program: tests/system/orca_run.py types answers and
# reads back what Orca sent to speech. This script gives it an X server with a small window
# manager, a private D-Bus session with the accessibility bus, a private audio server whose
# null sink takes the speech, and a German locale, so Orca speaks German as a child hears it.
# The transcript of the run stays in $ORCA_OUT (default: orca-check/ in the build tree).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "orca: missing $program (build first)"; exit 1; }
for tool in Xvfb dbus-run-session dbus-send xdotool xprop openbox pulseaudio pactl localedef orca \
    speech-dispatcher espeak-ng; do
    command -v "$tool" >/dev/null || { echo "orca: $tool is not installed"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "orca: $launcher is missing (package at-spi2-core)"; exit 1; }
python=/usr/bin/python3
source tests/system/lib/session.sh

inside() {
    local work=$1
    local pids=()
    # Everything below runs in this session only; its files live in $work.
    mkdir -p -m 700 "$work/run" "$work/home" "$work/locale"
    export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
    export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
    # German speech and role names: a locale of our own, built from the system's sources.
    localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>/dev/null ||
        [ -d "$work/locale/de_DE.UTF-8" ] || { echo "orca: localedef failed"; return 1; }
    export LOCPATH=$work/locale LANG=de_DE.UTF-8 LANGUAGE=de

    export PULSE_SERVER=unix:$work/run/pulse-native PULSE_SINK=numerilo_null
    unset PULSE_SOURCE
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disallow-exit \
        --load="module-null-sink sink_name=numerilo_null" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/pulse-native" \
        --log-target=stderr 2>"$work/pulse.log" &
    pids+=($!)
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # The window manager manages the screen once it names itself on the root window.
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    local status=0
    poll 10 wm_ready || { echo "orca: the window manager did not come up"; status=1; }
    "$launcher" --launch-immediately &
    pids+=($!)
    poll 10 pactl info >/dev/null 2>&1 || echo "orca: the audio server did not come up"
    # The speech service runs before Orca, as on a desktop: Orca gives up its start when the
    # service it starts itself is not up within its own bound, which a loaded machine misses.
    speech-dispatcher --run-single --timeout 0 >"$work/speech-dispatcher.log" 2>&1 &
    pids+=($!)
    if [ "$status" -eq 0 ] && ! poll 30 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"; then
        echo "orca: the speech service did not come up"
        status=1
    fi
    if [ "$status" -eq 0 ]; then
        # Nothing tells the program to join the accessibility bus: it does so by itself.
        unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
        "$python" tests/system/orca_run.py "$program" "$ORCA_OUT" || status=$?
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    return "$status"
}

if [ "${1:-}" = inside ]; then
    inside "$2"
else
    export ORCA_OUT=${ORCA_OUT:-$build/orca-check}
    mkdir -p "$ORCA_OUT"
    rm -f "$ORCA_OUT"/*.log "$ORCA_OUT"/*.out "$ORCA_OUT"/transcript.txt
    work=$(mktemp -d /tmp/numerilo-orca-XXXXXX)
    trap 'rm -rf "$work"' EXIT
    # A bounded run: nothing may hang the test run (the script inside gives up after 300 s).
    # One session: a start in which Orca hears nothing of the program fails the check.
    status=0
    with_x_server 1024x768x24 \
        timeout --kill-after=10 400 dbus-run-session -- bash "$0" inside "$work" || status=$?
    echo "orca: transcript in $ORCA_OUT/transcript.txt"
    exit "$status"
fi

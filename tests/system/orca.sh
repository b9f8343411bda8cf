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
for tool in xvfb-run dbus-run-session xdotool openbox pulseaudio pactl localedef orca \
    speech-dispatcher espeak-ng; do
    command -v "$tool" >/dev/null || { echo "orca: $tool is not installed"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "orca: $launcher is missing (package at-spi2-core)"; exit 1; }
python=/usr/bin/python3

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
    "$launcher" --launch-immediately &
    pids+=($!)
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "orca: the audio server did not come up"; break; }
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    unset AT_SPI_BUS_ADDRESS
    local status=0
    "$python" tests/system/orca_run.py "$program" "$ORCA_OUT" || status=$?
    # speech-dispatcher was started for Orca and outlives it: its pid file names it.
    local speechd
    speechd=$(cat "$work/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || true
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null || true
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
    # Exit status 75: Orca received no event at all from the program, a failure of the
    # accessibility session seen now and then under Xvfb; a new session is tried once.
    for attempt in 1 2; do
        status=0
        rm -rf "${work:?}"/*
        timeout --kill-after=10 400 \
            xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1024x768x24" \
            dbus-run-session -- bash "$0" inside "$work" || status=$?
        [ "$status" -eq 75 ] || break
        echo "orca: the accessibility session failed (attempt $attempt)"
    done
    echo "orca: transcript in $ORCA_OUT/transcript.txt"
    exit "$status"
fi

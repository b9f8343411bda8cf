#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds through PipeWire's PulseAudio service, the sound server of Debian's desktops.
#
# Starts PipeWire, its session manager and its PulseAudio service on a runtime folder of their
# own, with a null sink as the only one, and plays three sounds through the program's own sound
# player (numerilo-soundcheck), the first asked for before the player has connected:
#   - the server started every sound, each one played to its end,
#   - both sounds lie in the server's sample cache under the program's names,
#   - the server lists the program as its client, by the name it gave.
# Every wait polls for a state, with a bound; the servers are ended on exit.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build}
. tests/system/lib/session.sh

for tool in pipewire pipewire-pulse wireplumber pactl dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "pipewire: $tool is not installed"; exit 1; }
done
soundcheck=$build/numerilo-soundcheck
[ -x "$soundcheck" ] || { echo "pipewire: $soundcheck is missing: build first"; exit 1; }

if [ "${1:-}" != inside ]; then
    exec dbus-run-session -- bash "$0" inside
fi

work=$(mktemp -d)
private_runtime
pids=()
finish() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work" "$XDG_RUNTIME_DIR"
}
trap finish EXIT
# The servers' settings and state of their own, none of the user's.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state PIPEWIRE_RUNTIME_DIR=$XDG_RUNTIME_DIR
unset PULSE_SERVER PULSE_SINK PULSE_COOKIE
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"

pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
poll 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || { echo "pipewire: PipeWire did not start"; cat "$work/pipewire.log"; exit 1; }
wireplumber >"$work/wireplumber.log" 2>&1 &
pids+=($!)
pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
pids+=($!)
server_is_pipewire() { pactl info 2>/dev/null | grep -q '^Server Name: .*PipeWire'; }
poll 10 server_is_pipewire || { echo "pipewire: its PulseAudio service did not start"; cat "$work/pipewire-pulse.log"; exit 1; }
pactl load-module module-null-sink sink_name=numerilo_null >/dev/null
sink_is_there() { pactl list short sinks | grep -q numerilo_null; }
poll 10 sink_is_there || { echo "pipewire: no null sink"; exit 1; }
pactl set-default-sink numerilo_null

failures=0
# check DESCRIPTION COMMAND...: COMMAND must succeed.
check() {
    local what=$1
    shift
    if "$@"; then
        echo "  ok: $what"
    else
        echo "  FAILED: $what"
        failures=$((failures + 1))
    fi
}

# Three sounds, 300 ms apart: each newer one stops the one before, the last plays to its end.
status=0
QT_QPA_PLATFORM=offscreen timeout 60 "$soundcheck" --gap 300 richtig falsch richtig \
    >"$work/check.txt" 2>"$work/check.err" || status=$?
echo "PipeWire: $(pactl info | sed -n 's/^Server Name: //p'); the player: $(grep -h '^done\|^timeout' "$work/check.txt" || true)"
check "the player ends normally (exit status $status)" test "$status" = 0
check "the server started all three sounds, and each ended" grep -q '^done .* started 3$' "$work/check.txt"
samples=$(pactl list short samples)
for name in RICHTIG FALSCH; do
    check "numerilo-$name lies in the sample cache" grep -q "numerilo-$name" <<<"$samples"
done
if [ -s "$work/check.err" ]; then sed 's/^/  player: /' "$work/check.err"; fi

# The client's name, as a mixer shows it, while a player is connected: the player plays its
# first sound and waits for a line before the second.
mkfifo "$work/lines"
QT_QPA_PLATFORM=offscreen timeout 60 "$soundcheck" --on-line richtig richtig \
    <"$work/lines" >"$work/listener.txt" 2>&1 &
pids+=($!)
exec 3>"$work/lines"
named() { pactl list clients 2>/dev/null | grep -q 'application.name = "BKS Numerilo"'; }
check "the server lists the program as BKS Numerilo" poll 10 named
echo >&3
exec 3>&-

if [ "$failures" -gt 0 ]; then
    echo "pipewire: $failures check(s) failed"
    for log in pipewire-pulse wireplumber; do sed "s/^/  $log: /" "$work/$log.log" | tail -20; done
    exit 1
fi
echo "pipewire: the sounds play through PipeWire's PulseAudio service"

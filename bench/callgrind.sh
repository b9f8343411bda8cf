#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions executed by one start up to the first frame, counted by callgrind: unlike times,
# the count hardly changes with the machine's load, so small steps show. Starts numerilo and
# the bare window of the benchmark (NUMERILO_BENCH=1) under Xvfb, each with a fresh home, takes
# the count up to the report of the first frame (widgets/FirstFrameMarker, which reports once
# the whole frame is painted and flushed) and ends the program. Prints
# key=value lines: {numerilo,bare}_instructions and their ratio; the profiles stay in the folder
# named by the third argument when one is given (callgrind_annotate reads them).
#   bench/callgrind.sh [numerilo] [bare_window] [profile folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${NUMERILO_BUILD:-build}
numerilo=${1:-$build/numerilo}
bare=${2:-$build/bench/bare_window}
keep=${3:-}

if [ "${NUMERILO_BENCH_INSIDE:-}" != 1 ]; then
    export NUMERILO_BENCH_INSIDE=1
    # With a session bus, as on a desktop (see startup.sh).
    bus=()
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || bus=(dbus-run-session --)
    exec "${bus[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$numerilo" "$bare" "$keep"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Counts one start of program $1 as $2; prints the instructions up to the first frame.
count() {
    local program=$1 name=$2
    mkdir -p "$work/$name-home" "$work/$name-run"
    chmod 700 "$work/$name-run"
    HOME="$work/$name-home" XDG_RUNTIME_DIR="$work/$name-run" NUMERILO_BENCH=1 \
        valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p.out" \
        --dump-after='*<numerilo::FirstFrameMarker::painted*' "$program" 2>"$work/$name.err" &
    local pid=$! waited=0
    until grep -q 'numerilo-bench: first task on screen' "$work/$name.err"; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -lt 3000 ] || { echo "no first paint from $program" >&2; kill "$pid"; return 1; }
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The first dump ends with the report of the first frame.
    local first
    first=$(ls "$work/$name".*.out.1 | head -1)
    [ -z "$keep" ] || { mkdir -p "$keep"; cp "$first" "$keep/$name.callgrind"; }
    sed -n 's/^summary: *//p; s/^totals: *//p' "$first" | head -1 | cut -d' ' -f1
}

app=$(count "$numerilo" numerilo)
bare_count=$(count "$bare" bare)
echo "numerilo_instructions=$app"
echo "bare_instructions=$bare_count"
awk -v a="$app" -v b="$bare_count" 'BEGIN { printf "ratio=%.3f\n", a / b }'

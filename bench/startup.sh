#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of numerilo against a bare Qt Widgets window, both started the
# same way in one Xvfb session, then the time from the Enter key to the feedback drawn.
# Start-up is measured from just before the process starts until the program reports (with
# NUMERILO_BENCH=1) that its first paint has reached the screen; peak memory (maximum resident
# set) and CPU time (all threads, in microseconds) come from the kernel when the program has
# ended (build/bench/run_measured). Peak memory is measured twice: for a bare start, ended 0.3 s
# after its first frame, and for a session (bench/session.py) in which numerilo's first task is
# answered right and the second wrong, each with its sound played by the sound server to its
# end; the bare window of the same round is started, left alone as long as that session took
# and ended. Idle CPU is the CPU time a started program takes while nobody touches it, over 5
# seconds from 1 second after its first frame. Every program starts with a runtime folder of its
# own; the run has a D-Bus session bus, an accessibility bus and a sound server (a null sink) of
# its own, as a desktop has them. Prints figures only, as key=value lines:
#   starts, {numerilo,bare}_{startup_ms,peak_rss_kib,cpu_ms,user_cpu_ms,system_cpu_ms,
#   minor_faults,whole_cpu_ms,session_peak_rss_kib} (medians), {numerilo,bare}_runs (every start
#   as "ms KiB cpu-ms user-ms system-ms faults whole-cpu-ms session-KiB;..."),
#   paired_ratio_<measure> (the median over the rounds of numerilo's figure divided by the bare
#   window's of the same round), {numerilo,bare}_idle_{cpu_ms,peak_rss_kib,whole_cpu_ms}, load_average,
#   feedback_{right,wrong,right_recorded,wrong_recorded}_{n,median_ms,p95_ms,max_ms}.
#   bench/startup.sh [rounds]     (default 9; run after building into build/ or $NUMERILO_BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
build=${NUMERILO_BUILD:-build}

if [ "${NUMERILO_BENCH_INSIDE:-}" != 1 ]; then
    export NUMERILO_BENCH_INSIDE=1
    # A desktop session has a D-Bus session bus. Without one, Qt's accessibility bridge has
    # dbus-launch started from the program being measured, and that process's cost would be
    # counted as the program's: a private bus for the run, as a desktop would have.
    bus=()
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || bus=(dbus-run-session --)
    exec "${bus[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$rounds"
fi

work=$(mktemp -d)
helpers=()
finish() {
    local i
    for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do
        kill "${helpers[i]}" 2>/dev/null || true
        wait "${helpers[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits, at most 10 s, until the command "$@" succeeds.
poll() {
    local _
    for _ in $(seq 500); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.02
    done
    return 1
}

# The sound server of the run: PulseAudio with a null sink, on a socket of its own.
mkdir -m 700 "$work/pulse"
export PULSE_SERVER=unix:$work/pulse/native PULSE_SINK=bench_null
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disallow-exit \
    --load="module-null-sink sink_name=bench_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    --log-target=stderr 2>"$work/pulse.log" &
helpers+=($!)
poll pactl info || { echo "no sound server" >&2; cat "$work/pulse.log" >&2; exit 1; }
# Settings and data of the run's own, as a user's first session has them: the accessibility bus
# then reports no screen reader (the user's own settings may say one ran), and the learning
# record is a store of the run, not the user's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
# The accessibility bus of the run, which the session reads the task through.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
helpers+=($!)
unset AT_SPI_BUS_ADDRESS

# The CPU time of all threads of a running process so far, in nanoseconds.
# A thread that ends meanwhile (numerilo's sound loader does, a second after the first frame) is
# no error.
cpu_ns() {
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ s += $1 } END { printf "%d", s }'
}

# One start: prints "<milliseconds to first paint> <peak RSS in KiB> <CPU milliseconds> <user
# CPU milliseconds> <system CPU milliseconds> <minor page faults> <CPU milliseconds of the whole
# run>": the start's cost up to 0.3 s after the first frame, as the program reports it, and
# the whole run's as the kernel counts it when the program has ended.
# With idle=1 it prints "<CPU milliseconds while idle> <peak RSS in KiB> <CPU milliseconds of the
# whole run>" instead: the CPU time the program takes over 5 s from 1 s after its first frame,
# and the peak memory and CPU time of that whole run of 6 s untouched (numerilo connects to the
# sound server a second after its first frame).
measure() {
    local program=$1 idle=${2:-0} err="$work/err" mem="$work/mem"
    : >"$err"
    local start
    start=$(date +%s%N)
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime.XXXXXX") NUMERILO_BENCH=1 \
        "$build/bench/run_measured" "$mem" "$program" 2>"$err" &
    local pid=$!
    poll grep -q 'numerilo-bench: first task on screen' "$err" ||
        { echo "no first paint from $program" >&2; kill "$pid"; return 1; }
    local child
    if [ "$idle" = 1 ]; then
        # Not a wait for anything: 1 s for the start to settle, then the 5 s measured.
        sleep 1
        child=$(ps -o pid= --ppid "$pid" | head -1)
        local before after
        before=$(cpu_ns "$child")
        sleep 5
        after=$(cpu_ns "$child")
        kill -TERM "$child" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        awk -v a="$after" -v b="$before" -v rss="$(sed -n 's/^peak_rss_kib=//p' "$mem")" \
            -v whole="$(sed -n 's/^cpu_us=//p' "$mem")" \
            'BEGIN { printf "%.1f %s %.1f\n", (a - b) / 1e6, rss, whole / 1000 }'
        return 0
    fi
    # The start's cost, which the program reports 0.3 s after its first frame; then end it.
    poll grep -q 'numerilo-bench: start cost' "$err" ||
        { echo "no start cost from $program" >&2; kill "$pid"; return 1; }
    for child in $(ps -o pid= --ppid "$pid"); do kill -TERM "$child" 2>/dev/null || true; done
    wait "$pid" 2>/dev/null || true
    local shown
    shown=$(sed -n 's/.*first task on screen \([0-9]*\).*/\1/p' "$err" | head -1)
    local rss
    rss=$(sed -n 's/^peak_rss_kib=//p' "$mem")
    # CPU time (user + system, all threads) of the start, up to 0.3 s after the first frame.
    local cost cpu user system faults whole
    cost=$(grep -m1 'numerilo-bench: start cost' "$err")
    read -r cpu user system faults < <(sed 's/[^ ]*=//g; s/.*start cost //' <<<"$cost" |
        awk '{ printf "%.1f %.1f %.1f %d\n", $1 / 1000, $2 / 1000, $3 / 1000, $4 }')
    # CPU time of the whole run, ended by SIGTERM: numerilo then ends cleanly, which the bare
    # window, killed by the signal, does not.
    whole=$(awk -F= '/^cpu_us=/ { printf "%.1f", $2 / 1000 }' "$mem")
    echo "$(((shown - start) / 1000000)) $rss $cpu $user $system $faults $whole"
}

# One session: prints the peak RSS in KiB of a start with the accessibility bridge on (the
# session reads the task through it), in which numerilo's first task is answered right and the
# second wrong, each sound played to its end (bench/session.py); the bare window, started the
# same way, has nothing to answer and is ended once it has reported its start's cost.
measure_session() {
    local program=$1 err="$work/err" mem="$work/mem"
    : >"$err"
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime.XXXXXX") NUMERILO_BENCH=1 \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/bench/run_measured" "$mem" "$program" 2>"$err" &
    local pid=$!
    poll grep -q 'numerilo-bench: start cost' "$err" ||
        { echo "no start from $program" >&2; kill "$pid"; return 1; }
    local child
    child=$(ps -o pid= --ppid "$pid" | head -1)
    if [ "$program" = "$build/numerilo" ] &&
        ! /usr/bin/python3 bench/session.py "$child" 2>>"$work/session.err"; then
        echo "the session with $program failed: $(tail -1 "$work/session.err")" >&2
        kill -TERM "$child"
        wait "$pid" 2>/dev/null || true
        return 1
    fi
    kill -TERM "$child" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -n 's/^peak_rss_kib=//p' "$mem"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/numerilo" && : >"$work/bare"
# Alternate the two programs so that both meet the same conditions.
measure "$build/numerilo" >/dev/null # warm the file cache
measure "$build/bench/bare_window" >/dev/null
for ((i = 0; i < rounds; i++)); do
    echo "$(measure "$build/numerilo") $(measure_session "$build/numerilo")" >>"$work/numerilo"
    echo "$(measure "$build/bench/bare_window") $(measure_session "$build/bench/bare_window")" \
        >>"$work/bare"
done

# The median of column $1 of the starts of program $2.
column() { cut -d' ' -f"$1" "$work/$2" | median; }
# The median of the ratios numerilo / bare window of column $1 over the rounds: each round starts
# both programs one after the other, so a ratio within a round is not swayed by the machine's
# load drifting over the run, as a ratio of two medians is.
paired() {
    paste -d' ' <(cut -d' ' -f"$1" "$work/numerilo") <(cut -d' ' -f"$1" "$work/bare") |
        awk '$2 > 0 { printf "%.4f\n", $1 / $2 }' | median
}
echo "starts=$rounds"
# The measures in the order of the columns that measure prints.
measures=(startup_ms peak_rss_kib cpu_ms user_cpu_ms system_cpu_ms minor_faults whole_cpu_ms
    session_peak_rss_kib)
for i in "${!measures[@]}"; do
    echo "paired_ratio_${measures[i]}=$(paired $((i + 1)))"
    for who in numerilo bare; do
        echo "${who}_${measures[i]}=$(column $((i + 1)) $who)"
    done
done
for who in numerilo bare; do
    echo "${who}_runs=$(tr '\n' ';' <"$work/$who")"
done
for who in numerilo bare; do
    program=$build/numerilo
    [ "$who" = bare ] && program=$build/bench/bare_window
    idle=$(measure "$program" 1)
    read -r idle_cpu idle_rss idle_whole <<<"$idle"
    echo "${who}_idle_cpu_ms=$idle_cpu"
    echo "${who}_idle_peak_rss_kib=$idle_rss"
    echo "${who}_idle_whole_cpu_ms=$idle_whole"
done
echo "load_average=$(cut -d' ' -f1-3 /proc/loadavg)"

# feedback_bench prints its own key=value lines (Enter to feedback drawn, right and wrong).
"$build/bench/feedback_bench" | grep -E '^[a-z][a-z0-9_]*='

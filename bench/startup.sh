#!/usr/bin/env bash
# Start-up time and peak memory of numerilo against a bare Qt Widgets window, both started the
# same way in one Xvfb session, then the time from the Enter key to the feedback drawn.
# Start-up is measured from just before the process starts until the program reports (with
# NUMERILO_BENCH=1) that its first paint has reached the screen; peak memory is the maximum
# resident set size from /usr/bin/time -v. Prints figures and ratios only.
#   bench/startup.sh [rounds]     (default 9; run after building into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}

if [ "${NUMERILO_BENCH_INSIDE:-}" != 1 ]; then
    export NUMERILO_BENCH_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start: prints "<milliseconds to first paint> <peak RSS in KiB> <CPU milliseconds>".
measure() {
    local program=$1 err="$work/err" mem="$work/mem"
    : >"$err"
    local start
    start=$(date +%s%N)
    NUMERILO_BENCH=1 /usr/bin/time -v -o "$mem" "$program" 2>"$err" &
    local pid=$!
    local waited=0
    until grep -q 'numerilo-bench: first task on screen' "$err"; do
        sleep 0.02
        waited=$((waited + 1))
        [ "$waited" -lt 1000 ] || { echo "no first paint from $program" >&2; kill "$pid"; return 1; }
    done
    # Let it settle briefly so the peak includes what the first frame needs, then end it.
    sleep 0.3
    local child
    for child in $(ps -o pid= --ppid "$pid"); do kill -TERM "$child" 2>/dev/null || true; done
    wait "$pid" 2>/dev/null || true
    local shown
    shown=$(sed -n 's/.*first task on screen \([0-9]*\).*/\1/p' "$err" | head -1)
    local rss
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$mem")
    # CPU time (user + system) until the end, which includes the 0.3 s idle wait (no CPU).
    local cpu
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%d", s * 1000 }' "$mem")
    echo "$(((shown - start) / 1000000)) $rss $cpu"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/app" && : >"$work/bare"
# Alternate the two programs so that both meet the same conditions.
measure build/numerilo >/dev/null # warm the file cache
measure build/bench/bare_window >/dev/null
for ((i = 0; i < rounds; i++)); do
    measure build/numerilo >>"$work/app"
    measure build/bench/bare_window >>"$work/bare"
done

app_ms=$(cut -d' ' -f1 "$work/app" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
app_kb=$(cut -d' ' -f2 "$work/app" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
app_cpu=$(cut -d' ' -f3 "$work/app" | median)
bare_cpu=$(cut -d' ' -f3 "$work/bare" | median)
echo "Start-up to first task on screen (median of $rounds starts each):"
printf '  numerilo     %5d ms   peak RSS %7d KiB   CPU %4d ms\n' "$app_ms" "$app_kb" "$app_cpu"
printf '  bare window  %5d ms   peak RSS %7d KiB   CPU %4d ms\n' "$bare_ms" "$bare_kb" "$bare_cpu"
awk -v a="$app_ms" -v b="$bare_ms" -v am="$app_kb" -v bm="$bare_kb" -v ac="$app_cpu" \
    -v bc="$bare_cpu" 'BEGIN { printf "  ratio        %5.2f x           %5.2f x             %5.2f x\n",
        a / b, am / bm, ac / bc }'
echo "  load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  all starts numerilo (ms KiB cpu-ms): $(tr '\n' ';' <"$work/app")"
echo "  all starts bare     (ms KiB cpu-ms): $(tr '\n' ';' <"$work/bare")"
echo
build/bench/feedback_bench

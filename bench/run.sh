#!/usr/bin/env bash
# All benchmarks in one run, printed as one table (Markdown, ready for the README) with the
# machine it ran on: start-up to the first task and peak memory of numerilo against the bare Qt
# Widgets window (bench/startup.sh), Enter-to-feedback time (build/bench/feedback_bench, run by
# startup.sh), worksheet PDF time and preview opening time (bench/print_bench.sh).
# Builds nothing: build into build/ first. Prints figures only, never passes or fails.
#   bench/run.sh [starts] [print runs]      (defaults 9 and 20)
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-9}
print_runs=${2:-20}
for f in build/numerilo build/bench/bare_window build/bench/feedback_bench \
    build/numerilo-aufgabenblatt build/numerilo-print-bench; do
    [ -x "$f" ] || { echo "$f is missing: build first" >&2; exit 1; }
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
startup=$(bench/startup.sh "$starts" 2>/dev/null)
printing=$(bench/print_bench.sh "$print_runs" 2>/dev/null)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Fields of the lines the two scripts print.
field() { awk -v pat="$1" -v n="$2" 'index($0, pat) { print $n; exit }'; }
app_ms=$(field "  numerilo " 2 <<<"$startup")
app_kb=$(field "  numerilo " 6 <<<"$startup")
app_cpu=$(field "  numerilo " 9 <<<"$startup")
bare_ms=$(field "  bare window " 3 <<<"$startup")
bare_kb=$(field "  bare window " 7 <<<"$startup")
bare_cpu=$(field "  bare window " 10 <<<"$startup")
median_of() { sed -n "s/.*$1.*median *\([0-9.]*\) ms.*/\1/p" | head -1; }
p95_of() { sed -n "s/.*$1.*p95 *\([0-9.]*\) ms.*/\1/p" | head -1; }
right_med=$(median_of "right entry" <<<"$startup")
right_p95=$(p95_of "right entry" <<<"$startup")
wrong_med=$(median_of "wrong entry" <<<"$startup")
wrong_p95=$(p95_of "wrong entry" <<<"$startup")
pdf_in=$(median_of "write the worksheet PDF" <<<"$printing")
layout=$(median_of "lay out the page" <<<"$printing")
preview=$(median_of "open the preview" <<<"$printing")
pdf_tool=$(median_of "(Aufgabenblatt)" <<<"$printing")
solution_tool=$(median_of "--loesung" <<<"$printing")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f ×", a / b; else print "–" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) RAM,"
echo "  $(uname -sr), Qt $qt, Xvfb 1280x1024; load average $load_before before, $load_after after"
echo
echo "| Measure | Numerilo | Bare Qt window | Ratio |"
echo "|---|---:|---:|---:|"
echo "| Start-up to first task on screen (median of $starts starts) | $app_ms ms | $bare_ms ms | $(ratio "$app_ms" "$bare_ms") |"
echo "| CPU time of a start | $app_cpu ms | $bare_cpu ms | $(ratio "$app_cpu" "$bare_cpu") |"
echo "| Peak memory (maximum resident set) | $(mib "$app_kb") | $(mib "$bare_kb") | $(ratio "$app_kb" "$bare_kb") |"
echo "| Enter to feedback drawn, right entry (median / 95th percentile) | $right_med / $right_p95 ms | | |"
echo "| Enter to feedback drawn, wrong entry (median / 95th percentile) | $wrong_med / $wrong_p95 ms | | |"
echo "| Worksheet page laid out (median) | $layout ms | | |"
echo "| Worksheet laid out and written as PDF (median of $print_runs) | $pdf_in ms | | |"
echo "| Worksheet PDF by numerilo-aufgabenblatt, whole process (median of $print_runs) | $pdf_tool ms | | |"
echo "| Solution sheet PDF by numerilo-aufgabenblatt, whole process | $solution_tool ms | | |"
echo "| Print preview opened: rendered, shown, painted (median of $print_runs) | $preview ms | | |"

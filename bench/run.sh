#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# All benchmarks in one run, printed as one table (Markdown, ready for the README) with the
# machine it ran on: start-up to the first task and peak memory of numerilo against the bare Qt
# Widgets window (bench/startup.sh), peak memory of a session with both sounds against the bare
# window (bench/startup.sh with bench/session.py), Enter-to-feedback time
# (build/bench/feedback_bench, run by startup.sh), worksheet PDF times (single sheet, solution
# sheet, a class of 30) and preview opening time (bench/print_bench.sh), and the learning record:
# Enter to feedback while it records, numerilo-lernstand over a store of 100,000 tasks and that
# store's size (bench/record_bench.sh); opening the Lernstand window over that many tasks against
# the information window, and the class overview of 30 records (bench/learning_state_bench.sh).
# Builds nothing: build into build/ (or the tree $NUMERILO_BUILD names) first. Prints figures
# only, never passes or fails.
#   bench/run.sh [starts] [print runs]      (defaults 9 and 20)
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-9}
print_runs=${2:-20}
build=${NUMERILO_BUILD:-build}
for f in numerilo bench/bare_window bench/feedback_bench bench/run_measured \
    numerilo-aufgabenblatt numerilo-print-bench numerilo-lernstand bench/record_fill; do
    f=$build/$f
    [ -x "$f" ] || { echo "$f is missing: build first" >&2; exit 1; }
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
startup=$(bench/startup.sh "$starts" 2>/dev/null)
printing=$(bench/print_bench.sh "$print_runs" 2>/dev/null)
recording=$(bench/record_bench.sh 2>/dev/null)
learning=$(bench/learning_state_bench.sh 2>/dev/null)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# The figures by name: both scripts print key=value lines; a missing one shows as "?".
figures=$(printf '%s\n%s\n%s\n%s\n' "$startup" "$printing" "$recording" "$learning")
value() {
    local v
    v=$(sed -n "s/^$1=//p" <<<"$figures" | head -1)
    echo "${v:-?}"
}
app_ms=$(value numerilo_startup_ms)
app_kb=$(value numerilo_peak_rss_kib)
app_session_kb=$(value numerilo_session_peak_rss_kib)
bare_session_kb=$(value bare_session_peak_rss_kib)
app_cpu=$(value numerilo_cpu_ms)
bare_ms=$(value bare_startup_ms)
bare_kb=$(value bare_peak_rss_kib)
bare_cpu=$(value bare_cpu_ms)
app_user=$(value numerilo_user_cpu_ms)
bare_user=$(value bare_user_cpu_ms)
app_system=$(value numerilo_system_cpu_ms)
bare_system=$(value bare_system_cpu_ms)
app_whole=$(value numerilo_whole_cpu_ms)
bare_whole=$(value bare_whole_cpu_ms)
app_faults=$(value numerilo_minor_faults)
bare_faults=$(value bare_minor_faults)
app_idle=$(value numerilo_idle_cpu_ms)
bare_idle=$(value bare_idle_cpu_ms)
app_idle_kb=$(value numerilo_idle_peak_rss_kib)
bare_idle_kb=$(value bare_idle_peak_rss_kib)
app_idle_whole=$(value numerilo_idle_whole_cpu_ms)
bare_idle_whole=$(value bare_idle_whole_cpu_ms)
right_med=$(value feedback_right_median_ms)
right_p95=$(value feedback_right_p95_ms)
wrong_med=$(value feedback_wrong_median_ms)
wrong_p95=$(value feedback_wrong_p95_ms)
right_rec_med=$(value feedback_right_recorded_median_ms)
right_rec_p95=$(value feedback_right_recorded_p95_ms)
wrong_rec_med=$(value feedback_wrong_recorded_median_ms)
wrong_rec_p95=$(value feedback_wrong_recorded_p95_ms)
record_tasks=$(value record_tasks)
record_bytes=$(value record_store_bytes)
record_csv=$(value record_csv_median_ms)
record_summary=$(value record_summary_median_ms)
record_version=$(value record_version_median_ms)
state_open=$(value learning_state_open_median_ms)
state_read=$(value learning_state_read_median_ms)
state_first=$(value learning_state_first_ms)
info_open=$(value info_open_median_ms)
state_ratio=$(value learning_state_open_ratio)
class30_pdf=$(value class30_pdf_median_ms)
class30_csv=$(value class30_csv_median_ms)
layout=$(value print_layout_median_ms)
pdf_in=$(value print_pdf_median_ms)
preview=$(value print_preview_median_ms)
pdf_tool=$(value tool_worksheet_median_ms)
solution_tool=$(value tool_solution_median_ms)
class_tool=$(value tool_class30_median_ms)

number='/^[0-9]+(\.[0-9]+)?$/'
# The ratio of the measure $1 (startup_ms, cpu_ms, ...) as the median of the rounds' own ratios.
ratio() {
    local r
    r=$(value "paired_ratio_$1")
    awk -v r="$r" "BEGIN { if (r ~ $number) printf \"%.2f ×\", r; else print \"–\" }"
}
mib() { awk -v k="$1" "BEGIN { if (k ~ $number) printf \"%.1f MiB\", k / 1024; else print \"?\" }"; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) RAM,"
echo "  $(uname -sr), Qt $qt, Xvfb 1280x1024; load average $load_before before, $load_after after"
echo "Ratios: the median over the rounds of numerilo's figure divided by the bare window's in the"
echo "same round (the two are started one after the other in every round)."
echo
echo "| Measure | Numerilo | Bare Qt window | Ratio |"
echo "|---|---:|---:|---:|"
echo "| Start-up to first task on screen (median of $starts starts) | $app_ms ms | $bare_ms ms | $(ratio startup_ms) |"
echo "| CPU time of a start, to 0.3 s after the first frame | $app_cpu ms | $bare_cpu ms | $(ratio cpu_ms) |"
echo "| … of it in the program (user) | $app_user ms | $bare_user ms | $(ratio user_cpu_ms) |"
echo "| … of it in the kernel (system) | $app_system ms | $bare_system ms | $(ratio system_cpu_ms) |"
echo "| Pages mapped in (minor page faults) | $app_faults | $bare_faults | $(ratio minor_faults) |"
echo "| CPU time of the whole run, ended by SIGTERM (numerilo ends cleanly, the bare window is killed) | $app_whole ms | $bare_whole ms | $(ratio whole_cpu_ms) |"
echo "| Peak memory of a start, ended 0.3 s after its first frame (maximum resident set) | $(mib "$app_kb") | $(mib "$bare_kb") | $(ratio peak_rss_kib) |"
echo "| Peak memory of a session: one right and one wrong answer, both sounds played to their end (the bare window: its start) | $(mib "$app_session_kb") | $(mib "$bare_session_kb") | $(ratio session_peak_rss_kib) |"
echo "| CPU time while idle, 5 s from 1 s after the first frame | $app_idle ms | $bare_idle ms | |"
# A single run each: the ratio of the two figures.
single() { awk -v a="$1" -v b="$2" "BEGIN { if (a ~ $number && b ~ $number && b > 0) printf \"%.2f ×\", a / b; else print \"–\" }"; }
echo "| CPU time of a start left alone for 6 s, whole run (numerilo connects to the sound server a second after its first frame; one run) | $app_idle_whole ms | $bare_idle_whole ms | $(single "$app_idle_whole" "$bare_idle_whole") |"
echo "| Peak memory of that start (maximum resident set) | $(mib "$app_idle_kb") | $(mib "$bare_idle_kb") | $(single "$app_idle_kb" "$bare_idle_kb") |"
echo "| Enter to feedback drawn, right entry (median / 95th percentile) | $right_med / $right_p95 ms | | |"
echo "| Enter to feedback drawn, wrong entry (median / 95th percentile) | $wrong_med / $wrong_p95 ms | | |"
echo "| … right entry while the learning record writes the task (median / 95th percentile) | $right_rec_med / $right_rec_p95 ms | | |"
echo "| … wrong entry with the learning record on (median / 95th percentile) | $wrong_rec_med / $wrong_rec_p95 ms | | |"
echo "| Learning record of $record_tasks tasks: size of the store | $(mib "$(awk -v b="$record_bytes" 'BEGIN { print b / 1024 }')") | | |"
echo "| … numerilo-lernstand --csv of it, whole process (median of 9) | $record_csv ms | | |"
echo "| … numerilo-lernstand summary of it, whole process (median of 9) | $record_summary ms | | |"
echo "| … numerilo-lernstand --version, whole process, for comparison | $record_version ms | | |"
echo "| Lernstand window opened over $record_tasks tasks: read, built, shown, painted (median of 9; the information window for comparison) | $state_open ms | $info_open ms | $state_ratio × |"
echo "| … of it reading the record through the record module | $state_read ms | | |"
echo "| … the first opening, loading the record module with SQLite | $state_first ms | | |"
echo "| Class overview of 30 records of 2,000 tasks by numerilo-lernstand --klasse, PDF (31 pages) / CSV, whole process | $class30_pdf / $class30_csv ms | | |"
echo "| Worksheet page laid out (median) | $layout ms | | |"
echo "| Worksheet laid out and written as PDF (median of $print_runs) | $pdf_in ms | | |"
echo "| Worksheet PDF by numerilo-aufgabenblatt, whole process (median of $print_runs) | $pdf_tool ms | | |"
echo "| Solution sheet PDF by numerilo-aufgabenblatt, whole process | $solution_tool ms | | |"
echo "| Worksheets of a class of 30 (one PDF, 30 pages) by numerilo-aufgabenblatt, whole process | $class_tool ms | | |"
echo "| Print preview opened: rendered, shown, painted (median of $print_runs) | $preview ms | | |"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the worksheet from the outside: numerilo-aufgabenblatt started N times (default 20),
# each writing worksheet, solution sheet and the worksheets of a class of 30 names (one PDF of
# 30 pages) as PDF; the median, fastest and slowest run of the whole process (start-up
# included). Then runs numerilo-print-bench for the timings inside the program (layout,
# layout + PDF, opening the preview). Measures only, never fails.
# Prints key=value lines: {tool_worksheet,tool_solution,tool_class30,print_layout,print_pdf,
# print_preview}_{median_ms,min_ms,max_ms,runs}.
#   bench/print_bench.sh [runs]     (run after building into build/ or $NUMERILO_BUILD)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${NUMERILO_BUILD:-build}
tool=$build/numerilo-aufgabenblatt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for i in $(seq 1 30); do echo "Kind $i"; done >"$tmp/klasse.txt"
for kind in worksheet solution class30; do
    option=(--name "Lena")
    [ "$kind" = solution ] && option+=(--loesung)
    [ "$kind" = class30 ] && option=(--namen "$tmp/klasse.txt")
    times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$tool" --seed $i --geloest 12 "${option[@]}" -o "$tmp/blatt.pdf" 2>/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v key="tool_$kind" '
        { t[NR] = $1 }
        END { printf "%s_median_ms=%.1f\n%s_min_ms=%.1f\n%s_max_ms=%.1f\n%s_runs=%d\n",
                     key, t[int((NR + 1) / 2)] / 1000, key, t[1] / 1000, key, t[NR] / 1000, key, NR }'
done

# numerilo-print-bench prints its own key=value lines (layout, layout + PDF, opening the preview).
"$build/numerilo-print-bench" --runs "$runs" 2>/dev/null | grep -E '^[a-z][a-z0-9_]*='

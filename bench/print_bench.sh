#!/usr/bin/env bash
# Times the worksheet from the outside: numerilo-aufgabenblatt started N times (default 20),
# each writing worksheet and then solution sheet as PDF; the median, fastest and slowest run of
# the whole process (start-up included). Then runs numerilo-print-bench for the timings inside
# the program (layout, layout + PDF, opening the preview). Measures only, never fails.
# Prints key=value lines: {tool_worksheet,tool_solution,print_layout,print_pdf,print_preview}_
# {median_ms,min_ms,max_ms,runs}.
#   bench/print_bench.sh [runs]     (run after building into build/ or $NUMERILO_BUILD)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${NUMERILO_BUILD:-build}
tool=$build/numerilo-aufgabenblatt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for kind in worksheet solution; do
    option=()
    [ "$kind" = solution ] && option=(--loesung)
    times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$tool" --seed $i --geloest 12 --name "Lena" "${option[@]}" -o "$tmp/blatt.pdf" 2>/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v key="tool_$kind" '
        { t[NR] = $1 }
        END { printf "%s_median_ms=%.1f\n%s_min_ms=%.1f\n%s_max_ms=%.1f\n%s_runs=%d\n",
                     key, t[int((NR + 1) / 2)] / 1000, key, t[1] / 1000, key, t[NR] / 1000, key, NR }'
done

# numerilo-print-bench prints a line per measure, "<what>  median 1.234 ms  min ... ms
# max ... ms  (20 runs)"; each figure becomes a key=value line named after the measure and the
# word before it. Lines that are key=value already pass as they are.
"$build/numerilo-print-bench" --runs "$runs" 2>/dev/null | awk '
    /^[a-z][a-z0-9_]*=/ { print; next }
    { key = "" }
    /^lay out the page/ { key = "print_layout" }
    /^lay out and write the worksheet PDF/ { key = "print_pdf" }
    /^open the preview/ { key = "print_preview" }
    key != "" {
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^(median|min|max)$/) print key "_" $i "_ms=" $(i + 1)
            else if ($(i + 1) ~ /^runs\)/) print key "_runs=" substr($i, 2)
        }
    }'

#!/usr/bin/env bash
# Times the worksheet from the outside: numerilo-aufgabenblatt started N times (default 20),
# each writing worksheet and then solution sheet as PDF; prints median, fastest and slowest run
# of the whole process (start-up included). Then runs numerilo-print-bench for the timings
# inside the program (layout, layout + PDF, opening the preview). Measures only, never fails.
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
tool=build/numerilo-aufgabenblatt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for kind in "" --loesung; do
    times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$tool" --seed $i --geloest 12 --name "Lena" $kind -o "$tmp/blatt.pdf" 2>/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v what="numerilo-aufgabenblatt ${kind:-(Aufgabenblatt)}" \
        '{ t[NR] = $1 } END { printf "%-44s median %8.1f ms   min %8.1f ms   max %8.1f ms   (%d runs)\n",
             what, t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000, NR }'
done
build/numerilo-print-bench --runs "$runs" 2>/dev/null

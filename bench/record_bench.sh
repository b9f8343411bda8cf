#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning record at scale: a store of 100,000 tasks written as the program writes them
# (build/bench/record_fill), its size, and numerilo-lernstand reading it: --csv and the summary,
# each the median of N runs (default 9) of the whole process, beside the same tool's start
# without reading (--version). Measures only, never fails.
# Prints key=value lines: record_tasks, record_fill_s, record_store_bytes,
# record_{csv,summary,version}_median_ms.
#   bench/record_bench.sh [runs]     (run after building into build/ or $NUMERILO_BUILD)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
tasks=100000
build=${NUMERILO_BUILD:-build}
tool=$build/numerilo-lernstand
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
store=$tmp/lernstand.sqlite

start=$(date +%s%N)
"$build/bench/record_fill" "$store" "$tasks" || exit 1
end=$(date +%s%N)
echo "record_tasks=$tasks"
awk -v ns=$((end - start)) 'BEGIN { printf "record_fill_s=%.1f\n", ns / 1e9 }'
echo "record_store_bytes=$(stat -c %s "$store")"

source bench/median.sh
median_ms record_csv "$tool" --datei "$store" --csv -o "$tmp/out.csv"
median_ms record_summary "$tool" --datei "$store"
median_ms record_version "$tool" --version
echo "record_csv_lines=$(wc -l <"$tmp/out.csv")"

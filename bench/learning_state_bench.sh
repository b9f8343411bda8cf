#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Lernstand at scale: opening the window over a record of 100,000 tasks (written as the
# program writes them, build/bench/record_fill), as a ratio against opening the information
# window in the same run; and numerilo-lernstand's class overview of 30 records of 2,000 tasks
# (--klasse --pdf, the median of N whole runs), beside the same tool's start (--version).
# Measures only, never fails. Prints key=value lines.
#   bench/learning_state_bench.sh [runs]     (run after building into build/ or $NUMERILO_BUILD)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${NUMERILO_BUILD:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/bench/record_fill" "$tmp/big.sqlite" 100000 || exit 1
"$build/numerilo-learning-state-bench" "$tmp/big.sqlite" "$runs"

mkdir "$tmp/klasse"
for i in $(seq -w 1 30); do
    "$build/bench/record_fill" "$tmp/klasse/kind$i.sqlite" 2000 || exit 1
done
source bench/median.sh
median_ms class30_pdf "$build/numerilo-lernstand" --klasse --datei "$tmp/klasse" --pdf -o "$tmp/k.pdf"
median_ms class30_csv "$build/numerilo-lernstand" --klasse --datei "$tmp/klasse" --csv -o "$tmp/k.csv"
median_ms lernstand_version "$build/numerilo-lernstand" --version
pages=$(pdfinfo "$tmp/k.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
echo "class30_pdf_pages=${pages:-?}"

# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: median_ms KEY COMMAND... runs the command $runs times as a whole
# process (its output dropped) and prints KEY_median_ms= with the median wall time.
median_ms() {
    local key=$1
    shift
    local times=() i start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk -v key="$key" '{ t[NR] = $1 } END { printf "%s_median_ms=%.1f\n", key, t[int((NR + 1) / 2)] / 1000 }'
}

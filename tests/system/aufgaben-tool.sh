#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# numerilo-aufgaben from the outside: every catalogue type prints well-formed, right tasks;
# bad options end with status 2 and a message, never a crash.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
tool=$build/numerilo-aufgaben
fail() { echo "FAIL: $*"; exit 1; }
source tests/system/lib/session.sh
private_runtime
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The catalogue: 5 groups, 21 types (types are indented).
list=$("$tool" --list) || fail "--list"
[ "$(grep -c '^  ' <<<"$list")" -eq 21 ] || fail "--list does not show 21 types"
[ "$(grep -vc '^  ' <<<"$list")" -eq 5 ] || fail "--list does not show 5 groups"

while IFS= read -r type; do
    args=(--type "$type" --count 200 --seed 42)
    [ "$type" = "Einmaleins einer Zahl" ] && args+=(--zahl 7 --von 2 --bis 12)
    out=$("$tool" "${args[@]}") || fail "type '$type' exited $?"
    [ "$(wc -l <<<"$out")" -eq 200 ] || fail "type '$type' did not print 200 lines"
    # Every line reads "a S b = c" with the right result.
    python3 tests/system/check_tasks.py <<<"$out" || fail "type '$type' printed a wrong task"
done < <(sed -n 's/^  //p' <<<"$list")

# The same seed gives the same series.
[ "$("$tool" --seed 5 --count 40)" = "$("$tool" --seed 5 --count 40)" ] || fail "seed not repeatable"
# The one-number table: the practised number second, multipliers within the range.
"$tool" --zahl 9 --von 1 --bis 10 --count 300 --seed 1 | awk '$3 != 9 || $1 < 1 || $1 > 10 {exit 1}' \
    || fail "--zahl 9 --von 1 --bis 10"

# Bad input: exit status 2 and a message on stderr ("_" stands for a blank inside a value).
for bad in "--type Bruchrechnen" "--count x" "--count -1" "--seed abc" "--zahl 0" "--zahl 21" \
    "--von 12 --bis 10" "--bis" "--type Großes_Einmaleins_" "--unknown" \
    "--zahl 5 --type Dividieren_bis_100" "--count 99999999999999999999"; do
    read -r -a words <<<"$bad"
    words=("${words[@]//_/ }")
    err=$("$tool" "${words[@]}" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$bad' exited $status, expected 2"
    [ -n "$err" ] || fail "'$bad' printed no message"
done
echo "numerilo-aufgaben: all checks passed"

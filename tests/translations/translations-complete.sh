#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the program's sources into a copy of a translation and fails when the copy
# then holds a message without a finished translation (a new or changed source text nobody has
# translated) or the translation file lacks a text that the sources have.
#   translations-complete.sh LUPDATE TS_FILE SOURCE_LIST OPTIONS_FILE
set -euo pipefail
lupdate=$1 ts=$2 sources=$3 options=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
# shellcheck disable=SC2046 # the options are words
"$lupdate" $(cat "$options") @"$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
}
unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $unfinished source texts have no finished translation in $(basename "$ts"):"
    grep -B1 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ */  /'
    exit 1
fi
if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is not up to date with the sources (run the update_translations target):"
    diff -u "$ts" "$copy" | head -40
    exit 1
fi
echo "$(grep -c '<message' "$ts") texts, all translated"

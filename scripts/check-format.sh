#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ source and header is formatted as .clang-format says; prints
# each place that differs and fails if there is any. Changes nothing (`clang-format -i` does).
#   scripts/check-format.sh          CLANG_FORMAT=clang-format-15 scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null ||
    { echo "check-format: $clang_format is not installed (package clang-format)" >&2; exit 1; }

mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
[ ${#files[@]} -gt 0 ] || { echo "check-format: no sources found" >&2; exit 1; }
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
    echo "check-format: the places above differ from .clang-format; run: clang-format -i FILE" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"

# Every tracked text file that is ours carries the licence lines (pictures and sounds are
# named in the package's copyright file instead, and the translations, which lupdate writes
# whole, are covered by its "Files: *").
mapfile -t unmarked < <(git ls-files -- . ':!*.png' ':!*.wav' ':!LICENSE' ':!README.md' \
    ':!.gitignore' ':!.clang-format' ':!translations/*.ts' | xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later')
if [ ${#unmarked[@]} -gt 0 ]; then
    printf 'check-format: no SPDX licence line in %s\n' "${unmarked[@]}" >&2
    exit 1
fi
echo "check-format: every source file names its licence"

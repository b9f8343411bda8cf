#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' keys under each desktop's settings: on a real X server Qt takes the key rules of
# the desktop named in XDG_CURRENT_DESKTOP (GNOME's and Xfce's let Enter toggle a check box).
# The options dialog's sound switch and the end-of-series dialog's tests run there once per
# desktop: Enter presses OK.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
# Each entry: the test program, then the test functions to run (none: all).
tests=("$build/tests/app/tst_OptionsDialog soundSwitch" "$build/tests/series/tst_SeriesEndDialog")
for t in "${tests[@]}"; do [ -x "${t%% *}" ] || { echo "missing ${t%% *} (build first)"; exit 1; }; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"

status=0
for desktop in GNOME XFCE KDE none; do
    for t in "${tests[@]}"; do
        value=$desktop
        [ "$desktop" = none ] && value=
        read -r -a command <<<"$t"
        if XDG_CURRENT_DESKTOP=$value QT_QPA_PLATFORM=xcb timeout 120 \
            xvfb-run -a -s "-screen 0 1024x768x24" "${command[@]}" >"$work/out.log" 2>&1; then
            echo "ok: ${command[*]##*/} under $desktop"
        else
            echo "FAIL: ${command[*]##*/} under $desktop"
            grep -E 'FAIL|Totals' "$work/out.log" || tail -20 "$work/out.log"
            status=1
        fi
    done
done
exit $status

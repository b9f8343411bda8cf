#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real main window on an X screen at a scale factor of 2: the window system cuts it exactly
# along the board in device pixels. The screen behind the window is black; on the screenshot,
# every pixel that is yellow (outside) in assets/mask@2x.png must be that black screen (no yellow
# fringe, nothing of the window beyond the board), and every board pixel along the outline must
# be the window (no rim cut off). Inside, black text may stand on the board, so the board side
# is checked on a band of 4 pixels along the outline.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)

source tests/system/lib/session.sh

if [ "${NUMERILO_OUTLINE_INSIDE:-}" != 1 ]; then
    export NUMERILO_OUTLINE_INSIDE=1
    with_x_server 2560x1600x24 bash "$0"
    exit
fi

work=$(mktemp -d)
private_runtime
# The program reports when its first frame has reached the screen.
QT_SCALE_FACTOR=2 NUMERILO_BENCH=1 "$build/numerilo" 2>"$work/stderr.txt" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT

poll 30 grep -q 'first task on screen' "$work/stderr.txt" ||
    { echo "the main window's first frame did not reach the screen"; exit 1; }
id=$(xdotool search --onlyvisible --name '^BKS Numerilo \(F\)$' 2>/dev/null | tail -1 || true)
[ -n "$id" ] || { echo "the main window is not mapped"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 960 ] || { echo "window is ${WIDTH}x$HEIGHT, not 1280x960"; exit 1; }

import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/shot.png"
# White where the screen shows through, white where the picture is yellow.
convert "$work/shot.png" -alpha off -fill '#010101' -opaque white -fill white -opaque black \
    -fill black +opaque white -colorspace gray "$work/screen.png"
convert assets/mask@2x.png -alpha off -fill black +opaque yellow -fill white -opaque yellow \
    -colorspace gray "$work/outside.png"
# The band along the outline on the board side: outside grown by 4 pixels, minus outside.
convert "$work/outside.png" -morphology Dilate Square:4 "$work/grown.png"
convert "$work/grown.png" "$work/outside.png" -compose minus_src -composite "$work/band.png"

count() { convert "$@" -format '%[fx:round(mean*w*h)]' info:; }
outside=$(count "$work/outside.png")
# Outside pixels where the screen does not show through.
fringe=$(count "$work/outside.png" "$work/screen.png" -compose minus_src -composite)
# Band pixels where the screen shows through.
cut=$(count "$work/band.png" "$work/screen.png" -compose multiply -composite)
band=$(count "$work/band.png")
echo "outside $outside pixels, of them not cut out: $fringe; board band $band pixels, of them cut off: $cut"
[ "$outside" -gt 10000 ] && [ "$band" -gt 5000 ] || { echo "the pictures were not read"; exit 1; }
[ "$fringe" = 0 ] && [ "$cut" = 0 ]

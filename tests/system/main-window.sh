#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb and checks that the shaped 640 x 480 main window appears
# and shows a task: the window is mapped, the process runs, the area of the task holds dark
# text, and the corner outside the board is cut away (not the mask's yellow).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "missing $program (build first)"; exit 1; }

source tests/system/lib/session.sh

inner() {
    local work shot
    work=$(mktemp -d /tmp/numerilo-main-window-XXXXXX)
    shot=$work/shot.png
    private_runtime
    # The program reports when its first frame has reached the screen.
    NUMERILO_BENCH=1 "$program" 2>"$work/stderr.txt" &
    local pid=$!
    local tree=""
    main_window_mapped() {
        grep -q 'first task on screen' "$work/stderr.txt" &&
            tree=$(xwininfo -root -tree) &&
            grep -qE '"numerilo" "numerilo"\)  640x480\+' <<<"$tree"
    }
    poll 30 main_window_mapped || echo "no main window with its first frame within 30 s"
    import -window root "$shot"
    local alive=1
    kill -0 "$pid" 2>/dev/null || alive=0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"

    [ "$alive" -eq 1 ] || { echo "the program ended too early"; return 1; }
    # The window line reads: 0x... "BKS Numerilo (F)": ("numerilo" "numerilo")  640x480+X+Y  +X+Y
    local line
    line=$(grep -E '"numerilo" "numerilo"\)  640x480\+' <<<"$tree" | head -1) || true
    [ -n "$line" ] || { echo "no 640x480 window mapped"; echo "$tree"; return 1; }
    local x y
    x=$(sed -E 's/.*640x480\+([0-9]+)\+([0-9]+).*/\1/' <<<"$line")
    y=$(sed -E 's/.*640x480\+([0-9]+)\+([0-9]+).*/\2/' <<<"$line")
    echo "window at $x,$y; screenshot $shot"

    # Dark pixels in the task's area (the task is black text on the grey board).
    local dark
    dark=$(convert "$shot" -crop "294x80+$((x + 93))+$((y + 200))" -colorspace gray \
        -threshold 25% -negate -format '%[fx:mean*w*h]' info:)
    echo "dark pixels in the task area: $dark"
    awk -v d="$dark" 'BEGIN { exit !(d > 500) }' || { echo "no task text shown"; return 1; }

    # The window's top-left corner lies outside the board: cut away, so not yellow.
    local corner
    corner=$(convert "$shot" -format "%[pixel:p{$((x + 2)),$((y + 2))}]" info:)
    echo "corner pixel: $corner"
    case "$corner" in
    *"255,255,0"* | yellow) echo "the mask's yellow is visible: window not shaped"; return 1 ;;
    esac
    # Inside the board the picture is painted (not yellow, not black).
    local board
    board=$(convert "$shot" -format "%[pixel:p{$((x + 300)),$((y + 180))}]" info:)
    echo "board pixel: $board"
    case "$board" in
    *"255,255,0"* | yellow | black | "srgb(0,0,0)") echo "no board painted"; return 1 ;;
    esac
}

# The checks run inside a fresh X server: this script calls itself there.
if [ "${1:-}" = inside ]; then
    inner
else
    with_x_server 1024x768x24 bash "$0" inside
fi

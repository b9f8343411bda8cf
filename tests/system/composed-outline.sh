#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window where the window system composes windows: natively on Wayland and through
# XWayland, both under weston (headless, its own screenshots), and on Xvfb with a compositing
# manager (xcompmgr). There the window is translucent and the board brings its own soft edge:
#  - no pixel of the mask colour (pure yellow) is on the screen;
#  - every pixel of the board (mask.png without its yellow) shows the window, and the window
#    touches nothing more than one pixel beyond it;
#  - along the outline, pixels beyond the cut outline show the board's soft edge blended with
#    what lies behind (a window cut along the board, as on an X server without compositing,
#    shows none; hidpi_outline.sh checks that case).
# The window is found on the screenshot by the bounding box of what is not the background.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/system/lib/session.sh
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "missing $program (build first)"; exit 1; }
for tool in weston weston-screenshooter Xwayland xcompmgr; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
pids=()
trap 'stop_started; rm -rf "$work"' EXIT
private_home "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

fail() {
    echo "FAIL ($case): $*"
    for f in "$work"/*.log; do echo "--- $f"; tail -20 "$f"; done
    exit 1
}

count() { convert "$@" -format '%[fx:round(mean*w*h)]' info:; }
# The board's pixels in white, from the picture whose yellow lies outside the window.
convert assets/mask.png -alpha off -fill black -opaque yellow -fill white +opaque black \
    -colorspace gray "$work/board.png"
convert "$work/board.png" -morphology Dilate Square:1 "$work/near.png"
board=$(count "$work/board.png")
# box PICTURE: the width, height, left and top of what is not black on it.
box() { convert "$1" -format '%@\n' info: | tr 'x+' '   '; }
read -r _ _ board_x board_y < <(box "$work/board.png")

# judge SHOT [shadowed]: the checks above on a screenshot whose background is the colour of its
# corner. shadowed: the window manager darkens the magenta background around and below the
# window's rectangle (weston does for X windows); what shows the window is then what has some
# green or no red: magenta, darkened or not, has red and no green.
judge() {
    local shot=$1 background x y
    background=$(convert "$shot" -format '%[pixel:p{0,0}]' info:)
    # (weston shows pure colours a little darker)
    yellow=$(count "$shot" -alpha off -fuzz 5% -fill black +opaque yellow -fill white -opaque yellow)
    # White wherever the screen does not show the background.
    convert "$shot" -alpha off -fill white +opaque "$background" -fill black -opaque "$background" \
        -colorspace gray "$work/touched.png"
    if [ "${2:-}" = shadowed ]; then
        convert "$shot" -alpha off -fx 'g > 0 || r == 0 ? 1 : 0' -colorspace gray "$work/touched.png"
    fi
    read -r _ _ x y < <(box "$work/touched.png")
    x=$((x - board_x)) y=$((y - board_y))
    # The soft edge may reach one pixel beyond the cut outline's box: the window's origin is the
    # one of the nine next to it where the board is shown whole.
    local best=""
    for dy in -1 0 1; do
        for dx in -1 0 1; do
            local ox=$((x + dx)) oy=$((y + dy))
            [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] || continue
            convert "$work/touched.png" -crop "640x480+$ox+$oy" +repage "$work/window.png"
            missing=$(count "$work/board.png" "$work/window.png" -compose minus_src -composite)
            if [ -z "$best" ] || [ "$missing" -lt "$best" ]; then
                best=$missing
                cp "$work/window.png" "$work/best.png"
            fi
        done
    done
    missing=$best
    beyond=$(count "$work/best.png" "$work/near.png" -compose minus_src -composite)
    soft=$(count "$work/best.png" "$work/board.png" -compose minus_src -composite)
    shown=$(count "$work/touched.png")
    echo "$case: board $board pixels, shown $shown; yellow $yellow, board not shown $missing," \
        "touched beyond the edge $beyond, soft edge $soft"
    [ "$yellow" = 0 ] || fail "the mask colour is on the screen"
    [ "$missing" = 0 ] || fail "the board is not shown whole"
    [ "$beyond" = 0 ] || fail "the window shows more than the board"
    [ "$soft" -gt 200 ] || fail "no soft edge: the window is cut, not translucent"
    # Nothing else of the window (a rectangle, a frame) is anywhere else on the screen; a
    # window manager's shadow around a window it was told where it is may be.
    [ "${2:-}" = shadowed ] || [ "$shown" -le $((board + soft)) ] || fail "more than the board is on the screen"
}

# start: the program with the platform given, up to its first frame.
start() {
    NUMERILO_BENCH=1 "$program" "$@" >"$work/program.log" 2>&1 &
    app=$!
    poll 30 grep -q 'first task on screen' "$work/program.log" || fail "no first frame"
}
stop() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}

# shows_window SHOOT OUT: a screenshot (SHOOT OUT) on which the window is there: the compositor
# shows a frame a moment after the program drew it.
shows_window() {
    "$1" "$2"
    shift
    local background
    background=$(convert "$1" -format '%[pixel:p{0,0}]' info:)
    [ "$(count "$1" -alpha off -fill black -opaque "$background" -fill white +opaque black)" -gt \
        $((board / 2)) ]
}

# Xvfb with xcompmgr (in a server of its own: this script again, inside it). It names the window
# that owns the compositing selection in the same request batch as it takes the selection.
if [ "${1:-}" = xcompmgr ]; then
    case=xcompmgr
    xcompmgr >"$work/xcompmgr.log" 2>&1 &
    pids+=($!)
    composing() { xwininfo -root -children 2>/dev/null | grep -q '"xcompmgr"'; }
    poll 20 composing || fail "xcompmgr does not compose"
    start -platform xcb
    root_shot() { import -window root "$1"; }
    poll 20 shows_window root_shot "$work/xcompmgr.png" || fail "the window is not on the screen"
    stop
    judge "$work/xcompmgr.png"
    exit 0
fi

# weston on no hardware, on a magenta background without a panel, XWayland beside.
mkdir -p "$work/shots"
printf '[core]\nxwayland=true\n[shell]\nbackground-color=0xffff00ff\npanel-position=none\n' \
    >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --debug \
    --socket=numerilo-check --shell=desktop-shell.so --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1 &
pids+=($!)
case=weston
poll 20 test -S "$XDG_RUNTIME_DIR/numerilo-check" || fail "weston did not start"
# screenshot OUT: weston's screenshot of its whole output.
screenshot() {
    rm -f "$work"/shots/*
    (cd "$work/shots" && WAYLAND_DISPLAY=numerilo-check timeout 20 weston-screenshooter) ||
        fail "no screenshot"
    mv "$work"/shots/*.png "$1"
}

case=wayland
WAYLAND_DISPLAY=numerilo-check start -platform wayland
poll 20 shows_window screenshot "$work/wayland.png" || fail "the window is not on the screen"
stop
judge "$work/wayland.png"

case=xwayland
poll 20 grep -q 'xserver listening on display' "$work/weston.log" || fail "no XWayland"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
# XWayland starts with its first client, and weston's window manager (which owns the
# compositing selection, as it does in a session) right after it.
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || fail "XWayland does not answer"
poll 20 grep -q 'created wm' "$work/weston.log" || fail "no window manager on XWayland"
DISPLAY=$display start -platform xcb
poll 20 shows_window screenshot "$work/xwayland.png" || fail "the window is not on the screen"
stop
judge "$work/xwayland.png" shadowed

stop_started
pids=()
with_x_server 1024x768x24 bash "$0" xcompmgr
echo "PASS"

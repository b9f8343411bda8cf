#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real main window on the desktops it meets, for looking at them: natively on
# Wayland and through XWayland (weston, headless), and on Xvfb under openbox and metacity; each
# with a light desktop palette, a dark one (qt6ct's "darker" scheme with Fusion) and at a scale
# factor of 2 on a 1024 x 768 screen. Under X the task-type dialog (F2) is taken as well.
#
#   scripts/desktop-shots.sh OUT_DIR
#
# Needs weston, xwayland, qt6-wayland, qt6ct, openbox, metacity, xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/system/lib/session.sh
program=$(realpath "${NUMERILO_BUILD:-build}/numerilo")

# look NAME: the program's environment for a look: light, dark or scale2.
look() {
    local home=$1 name=$2
    mkdir -p "$home/config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
        >"$home/config/qt6ct/qt6ct.conf"
    case $name in
    light) echo "QT_SCALE_FACTOR=1" ;;
    dark) echo "QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME=qt6ct" ;;
    scale2) echo "QT_SCALE_FACTOR=2" ;;
    esac
}

# run_look DIR NAME SHOT PLATFORM: starts the program, waits for its first frame, calls SHOT
# with the file name, ends it.
run_look() {
    local dir=$1 name=$2 shot=$3 platform=$4
    rm -rf "$dir/home"
    mkdir -p "$dir/home"
    private_home "$dir/home"
    # shellcheck disable=SC2046
    env $(look "$dir/home" "$name") NUMERILO_BENCH=1 "$program" -platform "$platform" \
        >"$dir/program.log" 2>&1 &
    local app=$!
    poll 30 grep -qs "first task on screen" "$dir/program.log" || echo "no first frame ($name)"
    sleep 2 # the compositor shows the frame a moment after the program drew it
    "$shot" "$name"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}

# Under X: the screen and the task-type dialog after F2.
x_shot() {
    import -window root "$out/$prefix-$1.png"
    local id
    id=$(xdotool search --onlyvisible --name '^BKS Numerilo' 2>/dev/null | head -1)
    [ -n "$id" ] && xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key F2
    sleep 1
    import -window root "$out/$prefix-$1-aufgabenart.png"
}

if [ "${1:-}" = inside ]; then
    # Under an X server of its own: the window manager named, the three looks.
    wm=$2 out=$3
    dir=$(mktemp -d)
    pids=()
    trap 'stop_started; rm -rf "$dir"' EXIT
    start_window_manager "$wm" "$dir/wm.log"
    prefix=$wm
    for name in light dark scale2; do run_look "$dir" "$name" x_shot xcb; done
    exit 0
fi

out=$(realpath -m "${1:?usage: $0 OUT_DIR}")
mkdir -p "$out"
work=$(mktemp -d)
for wm in openbox metacity; do
    with_x_server 1024x768x24 bash "$0" inside "$wm" "$out"
done

# weston, headless, with XWayland beside.
pids=()
trap 'stop_started; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[core]\nxwayland=true\n[shell]\npanel-position=none\n' >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --debug \
    --socket=numerilo-shots --shell=desktop-shell.so --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1 &
pids+=($!)
poll 20 test -S "$XDG_RUNTIME_DIR/numerilo-shots"
mkdir -p "$work/shots"
weston_shot() {
    rm -f "$work"/shots/*
    (cd "$work/shots" && WAYLAND_DISPLAY=$runtime/numerilo-shots timeout 20 weston-screenshooter)
    mv "$work"/shots/*.png "$out/$prefix-$1.png"
}
runtime=$XDG_RUNTIME_DIR
prefix=wayland
for name in light dark scale2; do
    WAYLAND_DISPLAY=$runtime/numerilo-shots run_look "$work" "$name" weston_shot wayland
    export XDG_RUNTIME_DIR=$runtime
done
poll 20 grep -q 'xserver listening on display' "$work/weston.log"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
DISPLAY=$display xdpyinfo >/dev/null 2>&1
poll 20 grep -q 'created wm' "$work/weston.log"
prefix=xwayland
for name in light dark scale2; do
    DISPLAY=$display run_look "$work" "$name" weston_shot xcb
    export XDG_RUNTIME_DIR=$runtime
done
ls "$out"
